#include <QApplication>
#include <gtest/gtest.h>

// Every test executable runs inside a QApplication so that widget tests, queued
// hand-offs to the main thread and the notification centre behave as in the program.
int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quellivar-tests"));
    QApplication::setOrganizationName(QStringLiteral("Quellivar"));
    return RUN_ALL_TESTS();
}
