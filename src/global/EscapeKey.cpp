/*
 * Reads the Escape key's state straight from the X server, because key events are held back during
 * a pause. The keyboard map is searched once for Escape's key code; each later call fetches the
 * current key state and tests that code's bit. Anything missing on the way gives false.
 */
#include "global/EscapeKey.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr xcb_keysym_t ESCAPE_KEYSYM = 0xff1b;

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); } // xcb allocates its replies with malloc
};
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

/// The key code the server's keyboard map gives Escape; 0 when none does.
xcb_keycode_t escapeKeycode(xcb_connection_t* connection) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // Both ends count: codes 8 to 255 make 248.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const Reply<xcb_get_keyboard_mapping_reply_t> map(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, static_cast<std::uint8_t>(count)),
        nullptr));
    if (!map || map->keysyms_per_keycode == 0)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    const int length = xcb_get_keyboard_mapping_keysyms_length(map.get());
    for (int i = 0; i < length; ++i) {
        // The map is one flat array with a row of keysyms per key code. With 7 per code and a
        // lowest code of 8, index 7 belongs to code 9.
        if (syms[i] == ESCAPE_KEYSYM)
            return static_cast<xcb_keycode_t>(setup->min_keycode + i / map->keysyms_per_keycode);
    }
    return 0;
}

} // namespace

bool EscapeKey::isDown() {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // The key state covers the whole keyboard, so without this an Escape meant for another program
    // would count.
    if (!app || !QGuiApplication::focusWindow())
        return false;
    const auto* x11 = app->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    // Looked up once per process, so a keyboard map changed later is not noticed.
    static const xcb_keycode_t escape = escapeKeycode(connection);
    if (escape == 0)
        return false;
    const Reply<xcb_query_keymap_reply_t> keys(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr));
    // One bit per key code, eight to a byte: code 9 is bit 1 of byte 1.
    return keys && (keys->keys[escape / 8] & (1U << (escape % 8))) != 0;
}
