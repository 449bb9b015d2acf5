#pragma once

#include "common/Callback.h"
#include "common/Link.h"
#include "ui/components/PopUpPanel.h"

#include <QList>

/// Lists the broker's links, and hands the address of a tapped one to the opener.
class LinksUI : public PopUpPanel {
    Q_OBJECT

public:
    LinksUI(const QList<Link>& aLinks, const Callback<const QString&>& navigateToLink);
};
