/*
 * Implements the Platform interface with Qt widgets and dialogs. It owns the PrinterObject given
 * at construction and hands it out through printer(), and endProcess flushes that printer before
 * the process ends. The help browser is held by a QPointer: Qt deletes the browser when it closes,
 * and the pointer then reads null instead of dangling.
 */
#pragma once
// The platform layer of the product, on Qt.

#include "platform/Platform.h"

#include <QPointer>
#include <memory>

class QTextBrowser;

class QtPlatform : public Platform {
public:
    explicit QtPlatform(std::unique_ptr<PrinterObject> printer);
    ~QtPlatform() override;

    void messageBox(const QString& text, const QString& title = QString()) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
    [[noreturn]] void endProcess() override;
    void setClipboardText(const QString& text) override;
    void showModal(QDialog& dialog) override;
    void showHelp(const QString& helpFile, int context) override;
    void closeHelp() override;
    bool askYesNo(const QString& text, const QString& title = QString()) override;
    QString askText(const QString& title, const QString& label, const QString& text, bool* ok) override;
    QString askOpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QString askSaveFile(const QString& title, const QString& suggested, const QString& filter) override;
    void doEvents() override;
    PrinterObject& printer() override;

private:
    std::unique_ptr<PrinterObject> m_printer;
    QPointer<QTextBrowser> m_help;
};
