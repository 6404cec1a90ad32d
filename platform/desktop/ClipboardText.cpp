/*
 * Fetches the clipboard's text as a ClipboardReading, through QClipboard where that cannot block
 * on another program and through an X11 selection request otherwise. RequestClipboardText chooses
 * between the two. A request goes from Start to Convert, then waits in the event loop until
 * nativeEventFilter sees the owner's reply and Read takes the text out of the window's property.
 * Refusals, the time limit and results all end in Answer, which lets only the first of them
 * through.
 */
#include "platform/desktop/ClipboardText.h"

#include "platform/desktop/XcbReply.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <cstring>
#include <memory>
#include <utility>
#include <xcb/xcb.h>

namespace ambrel {

namespace {

// Read at most this many bytes of the owner's text; the longest colour text is far shorter.
constexpr std::uint32_t kLongestText = 64 * 1024;

// Creates the atom if the server does not know it yet, and waits for the server's reply, not for
// the clipboard's owner. A failed request gives XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// One request to the clipboard's owner under X11: the selection is converted into a property of a window of
// our own, and the owner's answer comes as an event that Qt's event loop hands on. Qt's own clipboard would
// wait for it, seconds on end.
class X11ClipboardRequest final : public QObject, public QAbstractNativeEventFilter {
public:
    // The context becomes the parent, so its destruction deletes a waiting request together with
    // its timer, and the answer never runs.
    X11ClipboardRequest(QObject& context, xcb_connection_t* connection,
                        std::function<void(const ClipboardReading&)> answer)
        : QObject(&context), connection_(connection), answer_(std::move(answer)) {}

    ~X11ClipboardRequest() override {
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->removeNativeEventFilter(this);
        }
        // The window exists only if Start got past the owner check. The flush sends the request
        // now, since nothing else here would push it out of xcb's buffer.
        if (window_ != XCB_WINDOW_NONE) {
            xcb_destroy_window(connection_, window_);
            xcb_flush(connection_);
        }
    }
    X11ClipboardRequest(const X11ClipboardRequest&) = delete;
    X11ClipboardRequest& operator=(const X11ClipboardRequest&) = delete;

    void Start(std::chrono::milliseconds limit) {
        clipboard_ = Atom(connection_, "CLIPBOARD");
        utf8_ = Atom(connection_, "UTF8_STRING");
        incr_ = Atom(connection_, "INCR");
        property_ = Atom(connection_, "AMBREL_CLIPBOARD_TEXT");
        const XcbReply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(
            connection_, xcb_get_selection_owner(connection_, clipboard_), nullptr));
        // With no owner nobody would reply, so the answer (NoText) runs here, before
        // RequestClipboardText returns.
        if (!owner || owner->owner == XCB_WINDOW_NONE) {
            Answer({});
            return;
        }
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        // This window is not mapped; it only holds the property the owner writes and tells this
        // request's reply from others.
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        QCoreApplication::instance()->installNativeEventFilter(this);
        Convert(utf8_);
        // Started once, so the limit covers both the UTF-8 attempt and the Latin-1 retry. If the
        // answer has already been given, Answer ignores the timer.
        QTimer::singleShot(limit, this, [this] { Answer({ClipboardReading::Kind::NoAnswer, {}}); });
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t" || answered_) {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        // The top bit marks an event sent by another client, which is how an owner delivers its
        // reply: 0x9F & 0x7F = 31, XCB_SELECTION_NOTIFY.
        if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) {
            return false;
        }
        const auto* notify = static_cast<const xcb_selection_notify_event_t*>(message);
        // Replies to other windows, such as Qt's own, are left for Qt to handle.
        if (notify->requestor != window_) {
            return false;
        }
        // No property means that the owner refused the target. The target in the reply shows which
        // attempt this was, so a refused STRING ends the request instead of looping.
        if (notify->property == XCB_ATOM_NONE) {
            // An owner of the older kind may give Latin-1 text only.
            if (notify->target == utf8_) {
                Convert(XCB_ATOM_STRING);
            } else {
                Answer({});
            }
            return true;
        }
        Read(notify->target);
        return true;
    }

private:
    void Convert(xcb_atom_t target) {
        xcb_convert_selection(connection_, window_, clipboard_, target, property_, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    void Read(xcb_atom_t target) {
        // The length is counted in units of four bytes: 65536 / 4 = 16384 units. Text beyond that
        // is not fetched and shows up as bytes_after above zero.
        const XcbReply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(connection_,
                                   xcb_get_property(connection_, 0, window_, property_,
                                                    XCB_GET_PROPERTY_TYPE_ANY, 0, kLongestText / 4),
                                   nullptr));
        if (!reply) {
            Answer({});
            return;
        }
        // Text in pieces (INCR) is text longer than the owner sends at once.
        if (reply->type == incr_ || reply->bytes_after > 0) {
            Answer({ClipboardReading::Kind::TooLong, {}});
            return;
        }
        const auto* bytes = static_cast<const char*>(xcb_get_property_value(reply.get()));
        const int length = xcb_get_property_value_length(reply.get());
        // The value is not null-terminated, so its length has to be passed along.
        const QString text =
            target == utf8_ ? QString::fromUtf8(bytes, length) : QString::fromLatin1(bytes, length);
        Answer(text.isEmpty() ? ClipboardReading{} : ClipboardReading{ClipboardReading::Kind::Text, text});
    }

    void Answer(const ClipboardReading& reading) {
        if (answered_) {
            return;
        }
        answered_ = true;
        // The request goes first: what the answer does may start another.
        const auto answer = std::move(answer_);
        // Answer may be running inside this object's own event filter or timer, so deletion waits
        // for the event loop. The callback sits in a local variable and therefore outlives the
        // request, should it destroy the context.
        deleteLater();
        answer(reading);
    }

    xcb_connection_t* connection_;
    std::function<void(const ClipboardReading&)> answer_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
    xcb_atom_t clipboard_ = XCB_ATOM_NONE;
    xcb_atom_t utf8_ = XCB_ATOM_NONE;
    xcb_atom_t incr_ = XCB_ATOM_NONE;
    xcb_atom_t property_ = XCB_ATOM_NONE;
    bool answered_ = false;
};

// Gives null on platforms other than xcb and also for a connection that has already failed; the
// caller then falls back to QClipboard.
xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 == nullptr ? nullptr : x11->connection();
    return connection == nullptr || xcb_connection_has_error(connection) != 0 ? nullptr : connection;
}

} // namespace

void RequestClipboardText(QObject& context, std::chrono::milliseconds limit,
                          std::function<void(const ClipboardReading&)> answer) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        answer({});
        return;
    }
    xcb_connection_t* connection = X11Connection();
    // A program that owns the clipboard itself has the text at hand, so there is no other program
    // to wait for.
    if (connection == nullptr || clipboard->ownsClipboard()) {
        const QString text = clipboard->text();
        answer(text.isEmpty() ? ClipboardReading{} : ClipboardReading{ClipboardReading::Kind::Text, text});
        return;
    }
    (new X11ClipboardRequest(context, connection, std::move(answer)))->Start(limit);
}

} // namespace ambrel
