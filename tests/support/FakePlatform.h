#pragma once
// Platform double for tests: records messages, started programs, help calls
// and the clipboard; "ending the process" is only noted, so tests go on.

#include "platform/Platform.h"
#include "support/QtGtest.h"
#include "platform/RecordingPrinter.h"

#include <QStringList>
#include <functional>
#include <vector>

class FakePlatform : public Platform {
public:
    struct Message {
        QString text;
        QString title;  // as shown: kApplicationTitle when none was given
    };
    struct Started {
        QString program;
        QStringList arguments;
    };

    FakePlatform();
    ~FakePlatform() override;

    void messageBox(const QString& text, const QString& title = QString()) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
    void endProcess() override;
    void setClipboardText(const QString& text) override;
    void showModal(QDialog& dialog) override;
    void showHelp(const QString& helpFile, int context) override;
    void closeHelp() override;
    bool askYesNo(const QString& text, const QString& title = QString()) override;
    QString askText(const QString& title, const QString& label, const QString& text, bool* ok) override;
    QString askOpenFile(const QString& title, const QString& folder, const QString& filter) override;
    QString askSaveFile(const QString& title, const QString& suggested, const QString& filter) override;
    void doEvents() override;
    PrinterObject& printer() override { return recorder; }

    std::vector<Message> messages;
    std::vector<Started> started;
    int endProcessCalls = 0;
    QString clipboard;
    QStringList modalShown;     // window titles; each counts as closed at once
    std::vector<std::pair<QString, int>> helpShown;
    int helpClosed = 0;
    int doEventsCalls = 0;
    bool startSucceeds = true;
    // Answers to the questions asked, in turn; none left means cancel.
    QStringList answers;
    QStringList questions;      // the labels or titles asked, in turn
    QList<bool> yesNo;          // answers to yes-or-no questions, in turn; none left means no
    QStringList yesNoAsked;     // the yes-or-no questions' texts, in turn
    QStringList suggestions;    // the text, folder or name each question started with
    RecordingPrinter recorder;

    // Runs inside messageBox / doEvents / showModal, to act as the user at that moment.
    std::function<void(const Message&)> onMessage;
    std::function<void()> onDoEvents;
    std::function<void(QDialog&)> onModal;

    QStringList messageTexts() const;

private:
    Platform* m_previous = nullptr;
};
