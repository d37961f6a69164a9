#include "core/strict_checks.h"
#include "support/core/headless.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    morvel::useNoDisplay();
    morvel::setStrictChecks(true);
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
