#include "platform/ClipboardHandOver.h"

#include <QClipboard>
#include <QGuiApplication>

#if defined(AWARD_HAVE_XCB) && QT_CONFIG(xcb)
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#elif defined(Q_OS_WIN)
#include <ole2.h>
#endif

#if defined(AWARD_HAVE_XCB) && QT_CONFIG(xcb)

namespace {

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

bool hasOwner(xcb_connection_t* c, xcb_atom_t selection)
{
    xcb_get_selection_owner_reply_t* reply =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    std::free(reply);
    return owned;
}

// Waits for the manager's answer to our request; Qt's own event handling goes
// on meanwhile and serves the manager's requests for the data.
class ManagerAnswer : public QAbstractNativeEventFilter {
public:
    ManagerAnswer(xcb_window_t requestor, xcb_atom_t manager, QEventLoop& loop)
        : m_requestor(requestor)
        , m_manager(manager)
        , m_loop(loop)
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The answer comes as a sent event, flagged in the top bit.
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
            return false;
        const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
        if (notify->requestor != m_requestor || notify->selection != m_manager)
            return false;
        answered = true;
        saved = notify->property != XCB_ATOM_NONE;
        m_loop.quit();
        return true;
    }

    bool answered = false;
    bool saved = false;

private:
    xcb_window_t m_requestor;
    xcb_atom_t m_manager;
    QEventLoop& m_loop;
};

// The session's clipboard manager keeps the data of a program that goes away
// once asked with the target SAVE_TARGETS on the selection CLIPBOARD_MANAGER.
bool handOverToManager(int timeoutMs)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !QGuiApplication::clipboard()->ownsClipboard())
        return false;
    xcb_connection_t* c = x11->connection();
    const xcb_atom_t manager = atom(c, "CLIPBOARD_MANAGER");
    const xcb_atom_t saveTargets = atom(c, "SAVE_TARGETS");
    const xcb_atom_t property = atom(c, "AWARD_CLIPBOARD_SAVED");
    if (manager == XCB_ATOM_NONE || saveTargets == XCB_ATOM_NONE || property == XCB_ATOM_NONE
        || !hasOwner(c, manager))
        return false;

    // A window of our own receives the answer; with no property on it the
    // manager asks Qt for every target the clipboard offers.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t requestor = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, requestor, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);

    QEventLoop loop;
    ManagerAnswer answer(requestor, manager, loop);
    QCoreApplication::instance()->installNativeEventFilter(&answer);
    xcb_convert_selection(c, requestor, manager, saveTargets, property, XCB_CURRENT_TIME);
    xcb_flush(c);
    // A manager that never answers costs this wait and no more; the user's
    // clicks meanwhile are not taken.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeNativeEventFilter(&answer);

    xcb_destroy_window(c, requestor);
    xcb_flush(c);
    return answer.saved;
}

} // namespace

bool handOverClipboard(int timeoutMs)
{
    return handOverToManager(timeoutMs);
}

#elif defined(Q_OS_WIN)

bool handOverClipboard(int)
{
    // The data Qt put on the clipboard is rendered only when asked for; the
    // system keeps it once it has been rendered and let go.
    if (!QGuiApplication::clipboard()->ownsClipboard())
        return false;
    return SUCCEEDED(OleFlushClipboard());
}

#else

bool handOverClipboard(int)
{
    return false;
}

#endif
