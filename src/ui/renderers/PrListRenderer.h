#pragma once

#include "bl/trading/watch/Profile.h"
#include "ui/ASRendererClasses/BaseRenderer.h"

/// What the management panel shows: the user's own lists, and the one question that a row may be asking.
struct ProfileRows {
    enum class Question { None, Delete, MakeDefault };

    QList<Profile> alProfiles;
    Question question = Question::None;
    /// The id of the list that is asked about.
    QString askedId;
};

/// One of the user's lists, with its default choice and its delete control, or else a question about one of the two.
class PrListRenderer : public BaseRenderer {
    Q_OBJECT

public:
    static constexpr QLatin1StringView defaultArea{"default"};
    static constexpr QLatin1StringView deleteArea{"delete"};
    static constexpr QLatin1StringView confirmArea{"confirm"};
    static constexpr QLatin1StringView cancelArea{"cancel"};

    /// The list's model has one row for each of `rows.alProfiles`.
    explicit PrListRenderer(const ProfileRows& rows);

    QList<HitArea> hitAreas(const QRect& row, const QModelIndex& index) const override;

protected:
    void paintRow(QPainter& painter, const QRect& row, const QModelIndex& index, bool selected) const override;

private:
    bool isAsking(const Profile& profile) const;

    const ProfileRows& m_rows;
};
