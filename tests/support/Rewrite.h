#pragma once

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

/// Puts in a file what `change` makes of its bytes, as a damaged disk or another program would, and returns them.
inline QByteArray rewrite(const QString& path, const std::function<QByteArray(const QByteArray&)>& change)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    const QByteArray changed = change(file.readAll());
    file.close();
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(changed) == changed.size())
        << "cannot write " << path.toStdString();
    return changed;
}
