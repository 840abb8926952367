#pragma once
// Our own layer in place of the operating system's services: message boxes,
// starting and ending processes, clipboard, help, the printer. The product uses
// QtPlatform; tests install a double that records what was asked of it.

#include "platform/PlatformTexts.h"

#include <QString>
#include <QStringList>

class PrinterObject;
class QDialog;

// Title used when a message box is given no title of its own.
inline constexpr Text kApplicationTitle = PlatformTexts::ApplicationTitle;

class Platform {
public:
    virtual ~Platform() = default;

    // Modal message with an OK button only; an empty title means kApplicationTitle.
    virtual void messageBox(const QString& text, const QString& title = QString()) = 0;

    // Starts a program with exactly these arguments (no shell), does not wait.
    // On Windows they are joined by blanks into its command line unquoted: they
    // are a raw command line this program received.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;

    // Ends this process at once. The product never returns from it; a test double
    // records the call and returns, so callers must return straight after it.
    virtual void endProcess() = 0;

    virtual void setClipboardText(const QString& text) = 0;

    // Shows a window modally and returns once the user has closed it.
    virtual void showModal(QDialog& dialog) = 0;

    // Opens the help file at a context number; closeHelp() closes its window if any.
    virtual void showHelp(const QString& helpFile, int context) = 0;
    virtual void closeHelp() = 0;

    // Asks for one line of text; ok false when the user cancelled.
    virtual QString askText(const QString& title, const QString& label, const QString& text, bool* ok) = 0;
    // A question answered yes or no; false for no or closed. Where nobody
    // can answer (no window) the answer is no.
    virtual bool askYesNo(const QString& text, const QString& title = QString());
    // Asks for a file to open or a name to save under; empty when cancelled.
    // filter as Qt's file dialogs take it ("ADIF (*.adi *.adif)").
    virtual QString askOpenFile(const QString& title, const QString& folder, const QString& filter) = 0;
    virtual QString askSaveFile(const QString& title, const QString& suggested, const QString& filter) = 0;

    // Lets the window handle pending events during a long run.
    virtual void doEvents() = 0;

    virtual PrinterObject& printer() = 0;
};

// The platform in use. The product sets it once in main(); tests swap in a double.
Platform& platform();
void setPlatform(Platform* p);
