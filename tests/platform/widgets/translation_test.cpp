// SPDX-FileCopyrightText: 2026 The Quellivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One translation path: a German user gets the German form where the bundle has one, the German
// table's texts in forms and tr() alike, and the English text of every key German lacks.
#include "platform/bundle.h"
#include "platform/bundle_translator.h"
#include "platform/widgets/form_loader.h"

#include "support/test_support.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Receives the widgets of a loaded form. A pointer stays null when the form has no widget of that
// name, so tests check the ones they need before using them.
struct FormTexts : platform::FormOwner {
    QLabel* greetingLabel = nullptr;
    QPushButton* calculateButton = nullptr;
    QLabel* untranslatedLabel = nullptr;
    void declareBindings(platform::FormBindings& bindings) override
    {
        bindings.outlet(QStringLiteral("greetingLabel"), greetingLabel);
        bindings.outlet(QStringLiteral("calculateButton"), calculateButton);
        bindings.outlet(QStringLiteral("untranslatedLabel"), untranslatedLabel);
    }
    QObject* actionContext() override { return nullptr; }
};

// Each test gets a fresh fixture, and the translator is installed on the application only while
// that test runs. TearDown takes it off again before the member is destroyed.
class TranslationTest : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    // The form file is looked up through the German bundle, which is where a German form is
    // preferred over the general one. The caller must keep the returned widget alive while it
    // reads the outlets, since they point into it.
    std::unique_ptr<QWidget> load(const char* name, FormTexts& owner)
    {
        test_support::LogCapture quiet;  // each form fills only some outlets
        return std::unique_ptr<QWidget>(platform::loadForm(
            german.pathForResourceOfType(QLatin1String(name), QStringLiteral("ui")), owner, QStringLiteral("FormTexts")));
    }

    // Declared before the translator, which is built from it; members are initialised in
    // declaration order.
    const platform::Bundle german{test_support::fixturePath(QStringLiteral("platform/translation")), {QStringLiteral("de")}};
    platform::BundleTranslator translator{german};
};

TEST_F(TranslationTest, TheGermanFormIsUsedWhereTheBundleHasOne)
{
    FormTexts owner;
    const auto form = load("Greeting", owner);
    ASSERT_TRUE(form && owner.greetingLabel);
    EXPECT_EQ(owner.greetingLabel->text(), QStringLiteral("Guten Morgen"));
}

TEST_F(TranslationTest, TheGermanTableTranslatesFormsAndTrAlike)
{
    FormTexts owner;
    const auto form = load("Calculator", owner);
    ASSERT_TRUE(form && owner.calculateButton && owner.untranslatedLabel);
    EXPECT_EQ(owner.calculateButton->text(), QStringLiteral("Berechnen"));
    EXPECT_EQ(owner.untranslatedLabel->text(), QStringLiteral("Only in English"));
    // The translation context serves as the table name, so tr() in a class named Calculator would
    // read the same table as the form.
    EXPECT_EQ(QCoreApplication::translate("Calculator", "Calculate"), QStringLiteral("Berechnen"));
    EXPECT_EQ(QCoreApplication::translate("Calculator", "Only in English"), QStringLiteral("Only in English"));
    // With no table for the context, Qt hands back the source text.
    EXPECT_EQ(QCoreApplication::translate("NoSuchTable", "Calculate"), QStringLiteral("Calculate"));
}

TEST_F(TranslationTest, AKeyGermanLacksIsTheEnglishText)
{
    EXPECT_EQ(german.localizedStringForKeyValueTable(QStringLiteral("units"), QString(), QString()),
              QStringLiteral("Einheiten"));
    // Key and English text differ here, so the result can only come from the English table and not
    // from echoing the key.
    EXPECT_EQ(german.localizedStringForKeyValueTable(QStringLiteral("only English"), QString(), QString()),
              QStringLiteral("English text"));
}

}  // namespace
