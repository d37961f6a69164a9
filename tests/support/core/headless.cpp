#include "support/core/headless.h"

#include <QString>

#include <gtest/gtest.h>

#include <iostream>

namespace morvel {
namespace {

/// The offscreen platform remarks on every window hint that it has no use for. A critical message is a fault of the
/// program: a programming error that an action guard caught, or an action after a commit that failed. It fails the
/// test.
void printUnlessPlatformRemark(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith("This plugin does not support"))
        return;
    const std::string category = context.category ? context.category : "";
    std::cerr << (category.empty() || category == "default" ? "" : category + ": ") << message.toStdString() << '\n';
    if (type == QtCriticalMsg)
        ADD_FAILURE() << category << ": " << message.toStdString();
}

} // namespace

void useNoDisplay()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    qInstallMessageHandler(printUnlessPlatformRemark);
}

} // namespace morvel
