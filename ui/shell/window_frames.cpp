/*
 * Sets the flags of close-only windows and dialogs and writes X11 window properties directly where
 * Qt's flags and titles do not suffice. The public setup functions each make their Qt call once
 * and install an OnShow filter, which calls AnnounceToolbarUnderOpenbox or ClearTitle at each show
 * event. Those two borrow Qt's own xcb connection and return at once when there is none, so
 * elsewhere only the Qt calls take effect. BlockedByModal is independent of this and works from
 * Qt's current list of top-level widgets.
 */
#include "ui/shell/window_frames.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace lambrika {

namespace {

// The X11 connection when the program runs on X11, else null.
xcb_connection_t* X11Connection()
{
    // qApp is null until the application object exists. The connection belongs to Qt and must not
    // be closed here.
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // The 0 means "create the atom if it is missing", so XCB_ATOM_NONE comes back only when the
    // request itself fails. Each call waits for the server's answer.
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    // xcb allocates replies with malloc and leaves them to the caller, hence std::free as the
    // deleter.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The bytes of a window property, empty when it is missing.
QByteArray Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    // The length is counted in 32-bit units, so at most 4096 bytes are read. A property of another
    // type yields no bytes.
    const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, type, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The name the running window manager gives itself (EWMH), empty if none.
QByteArray WindowManagerName(xcb_connection_t* connection)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    const QByteArray id = Property(connection, screen->root, check, XCB_ATOM_WINDOW);
    // This also guards the memcpy below, which needs exactly the four bytes of a window id.
    if (id.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t manager = 0;
    std::memcpy(&manager, id.constData(), sizeof manager);
    return Property(connection, manager, Atom(connection, "_NET_WM_NAME"), Atom(connection, "UTF8_STRING"));
}

// Runs `onShow` whenever the window is about to be mapped: the show event
// comes after the native window exists and before it is shown.
class OnShow : public QObject {
public:
    OnShow(QWidget& window, void (*onShow)(QWidget&)) : QObject(&window), m_window(window), m_onShow(onShow)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Show)
            m_onShow(m_window);
        // The event is only observed: returning true would keep it from the window.
        return false;
    }

private:
    QWidget& m_window;
    void (*m_onShow)(QWidget&);
};

void AnnounceToolbarUnderOpenbox(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection || WindowManagerName(connection) != "Openbox")
        return;
    const xcb_atom_t toolbar = Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR");
    // Replace mode discards the types set before, leaving toolbar as the only one.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        Atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &toolbar);
    xcb_flush(connection);
}

void ClearTitle(QWidget& window)
{
    xcb_connection_t* connection = X11Connection();
    if (!connection)
        return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, Atom(connection, "_NET_WM_NAME"),
                        Atom(connection, "UTF8_STRING"), 8, 0, nullptr);
    // The older WM_NAME is emptied as well, since a window manager may fall back to it.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
}

}  // namespace

void MakeCloseOnlyWindow(QWidget& window)
{
    // These flags replace all earlier ones, and CustomizeWindowHint drops the default title bar
    // buttons, so only the hints listed here count. Changing flags hides a window already shown.
    window.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    new OnShow(window, &AnnounceToolbarUnderOpenbox);
}

void MakeCloseOnlyDialog(QWidget& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    new OnShow(dialog, &AnnounceToolbarUnderOpenbox);
}

void KeepTitleBarEmpty(QWidget& window)
{
    window.setWindowTitle(QString());
    new OnShow(window, &ClearTitle);
}

bool BlockedByModal(const QWidget& window)
{
    for (QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible())
            continue;
        if (other->windowModality() == Qt::ApplicationModal)
            return true;
        // The climb goes past the direct owner: a dialog whose parent is a button in window A
        // blocks A, and also B when A's own parent is in B.
        if (other->windowModality() == Qt::WindowModal)
            for (const QWidget* owner = other->parentWidget(); owner; owner = owner->parentWidget())
                if (owner->window() == &window)
                    return true;
    }
    return false;
}

}  // namespace lambrika
