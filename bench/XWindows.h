// Strumvalen Guitar benchmarks - which top-level windows the X server shows.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <set>

/// A connection to the X display named by DISPLAY (an Xvfb is fine), to watch the windows a program shows.
class XDisplay {
public:
    XDisplay() : connection(xcb_connect(nullptr, nullptr)) {}
    ~XDisplay() { xcb_disconnect(connection); }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    /// False when there is no display to talk to.
    bool ok() const { return !xcb_connection_has_error(connection); }

    /// The top-level windows that are mapped and viewable.
    std::set<xcb_window_t> viewableWindows() const {
        std::set<xcb_window_t> viewable;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &std::free);
        if (!tree)
            return viewable;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
            std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
                xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, children[i]),
                                                nullptr),
                &std::free);
            if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                viewable.insert(children[i]);
        }
        return viewable;
    }

private:
    xcb_connection_t* connection;
};
