#pragma once
// The platform for the command line: no window, messages to standard error,
// no questions asked, and the printer the command writes with.

#include "platform/Platform.h"

#include <QTextStream>

class ConsolePlatform : public Platform {
public:
    ConsolePlatform(PrinterObject& printer, QTextStream& err);
    ~ConsolePlatform() override;

    void messageBox(const QString& text, const QString& title = QString()) override;
    bool startDetached(const QString&, const QStringList&) override { return false; }
    void endProcess() override {}
    void setClipboardText(const QString&) override {}
    void showModal(QDialog&) override {}
    void showHelp(const QString&, int) override {}
    void closeHelp() override {}
    QString askText(const QString&, const QString&, const QString&, bool* ok) override;
    QString askOpenFile(const QString&, const QString&, const QString&) override { return QString(); }
    QString askSaveFile(const QString&, const QString&, const QString&) override { return QString(); }
    void doEvents() override {}
    PrinterObject& printer() override { return m_printer; }

    int messagesShown() const { return m_messages; }

private:
    PrinterObject& m_printer;
    QTextStream& m_err;
    Platform* m_previous = nullptr;
    int m_messages = 0;
};
