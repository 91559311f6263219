#include "platform/window_widgets.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#ifdef TORVEX_X11
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace platform {

#if defined(TORVEX_X11) && QT_CONFIG(xcb)
namespace {

// The toolkit reports a window maximised only when the window manager maximises it both ways. One
// that maximises a floating window in one direction alone (openbox does on a right or middle click
// of its maximise button, and any program may ask it to) is seen here, as the window's state
// property changes, and is asked to take that state back: the window returns to where it stood.
class OneWayMaximizeUndo final : public QAbstractNativeEventFilter {
 public:
  /// Watches the floating windows of the program, on X11 only; once per application.
  static void Install() {
    static OneWayMaximizeUndo undo;
    static QPointer<QCoreApplication> installedIn;
    if (installedIn == QCoreApplication::instance()) return;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    undo.c_ = x11->connection();
    undo.state_ = undo.atom("_NET_WM_STATE");
    undo.horz_ = undo.atom("_NET_WM_STATE_MAXIMIZED_HORZ");
    undo.vert_ = undo.atom("_NET_WM_STATE_MAXIMIZED_VERT");
    qGuiApp->installNativeEventFilter(&undo);
    installedIn = QCoreApplication::instance();
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
    if (p->atom != state_ || p->state != XCB_PROPERTY_NEW_VALUE) return false;
    const auto* w = dynamic_cast<const WindowWidget*>(QWidget::find(p->window));
    if (w && w->floating() && maximizedOneWay(p->window)) unmaximize(p->window);
    return false;  // the toolkit reads the state as well
  }

 private:
  xcb_atom_t atom(const char* name) const {
    const auto cookie = xcb_intern_atom(c_, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    auto* reply = xcb_intern_atom_reply(c_, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return a;
  }

  bool maximizedOneWay(xcb_window_t w) const {
    auto* reply = xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, w, state_, XCB_ATOM_ATOM, 0, 64), nullptr);
    if (!reply) return false;
    bool horz = false, vert = false;
    if (reply->format == 32) {
      const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
      const int n = xcb_get_property_value_length(reply) / 4;
      for (int i = 0; i < n; ++i) {
        horz = horz || atoms[i] == horz_;
        vert = vert || atoms[i] == vert_;
      }
    }
    std::free(reply);
    return horz != vert;  // both ways is a maximise that the toolkit reports and undoes
  }

  // The request goes to the root window, as the window manager's protocol asks.
  void unmaximize(xcb_window_t w) const {
    auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr);
    if (!tree) return;
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = w;
    m.type = state_;
    m.data.data32[0] = 0;  // remove
    m.data.data32[1] = horz_;
    m.data.data32[2] = vert_;
    m.data.data32[3] = 1;  // asked for by an application
    xcb_send_event(c_, 0, tree->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&m));
    xcb_flush(c_);
    std::free(tree);
  }

  xcb_connection_t* c_ = nullptr;
  xcb_atom_t state_ = XCB_ATOM_NONE, horz_ = XCB_ATOM_NONE, vert_ = XCB_ATOM_NONE;
};

}  // namespace

void WatchOneWayMaximize() {
  OneWayMaximizeUndo::Install();
}
#else
void WatchOneWayMaximize() {}
#endif

}  // namespace platform
