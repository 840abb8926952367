#pragma once
// A test of the window on its own (no family's files), its user folders in
// the test's own folder, on the fake platform.

#include "records/UserSettings.h"
#include "support/FakePlatform.h"
#include "support/MainWindowControls.h"
#include "support/TempFolder.h"
#include "ui/MainWindow.h"
#include "ui/StandaloneSession.h"

#include <QComboBox>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

class StandaloneWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.file(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(dir.file(QStringLiteral("data"))));
        // The program folder holds nothing of the family's.
        form = std::make_unique<MainWindow>(dir.file(QStringLiteral("program")), QStringList());
        session = std::make_unique<StandaloneSession>(*form);
        form->setStandalone(UserSettings::dataFolder());
        ASSERT_TRUE(form->load());
        session->attach();
    }
    void TearDown() override
    {
        session.reset();
        form.reset();
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }

    void chooseBand(const QString& band)
    {
        ui(*form).bandBox->setCurrentIndex(ui(*form).bandBox->findText(band));
        form->bandChosen();
    }

    FakePlatform fake;
    TempFolder dir;
    std::unique_ptr<MainWindow> form;
    std::unique_ptr<StandaloneSession> session;
};
