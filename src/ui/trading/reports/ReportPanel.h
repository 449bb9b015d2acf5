#pragma once

#include "common/bus/LatestRequest.h"
#include "ui/components/ReportBody.h"
#include "ui/trading/marketwatch/HostedPanel.h"

class Session;

/// A hosted panel that shows one report of the web server. It sorts out the answers, and leaves a derived class to
/// send the request and to show the data.
class ReportPanel : public HostedPanel {
    Q_OBJECT

protected:
    /// What the body shows while a request is out, and after it has failed.
    enum class Meanwhile {
        /// The ring, then "No data found.".
        Busy,
        /// What it showed before.
        Unchanged,
    };

    using HostedPanel::HostedPanel;

    /// Takes over the widget that shows the data. Call it once, before anything below.
    void setReport(QWidget* content);
    ReportBody& report() const { return *m_report; }
    void addRefreshIcon(std::function<void()> refresh);

    /// The callbacks for a request that is about to be sent. `onData` gets every answer that is no failure, the empty
    /// one too. The answer to an earlier request is dropped from now on, unless it says that the session has expired.
    [[nodiscard]] LatestRequest::Callbacks startRequest(const SuccessCallback& onData,
                                                        Meanwhile meanwhile = Meanwhile::Busy);
    /// The failure that an answer stands for, as the code to tell the user of.
    virtual std::optional<int> failureCode(const QString& answer) const;

    /// For an empty answer "No data found.", for any other the content.
    void showContentUnlessEmpty(const QString& answer);

    static Session& session();
    static bool isAdxDfmUser();

private:
    void showFailure(Meanwhile meanwhile);

    ReportBody* m_report = nullptr;
    LatestRequest m_latest;
};
