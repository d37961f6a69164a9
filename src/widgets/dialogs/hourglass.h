#pragma once

#include <QGuiApplication>
#include <QScopeGuard>

namespace morvel {

/// Runs a step that may take a moment under the hourglass pointer and gives its result.
template <typename Step>
auto withHourglass(Step step)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restore = qScopeGuard(&QGuiApplication::restoreOverrideCursor);
    return step();
}

} // namespace morvel
