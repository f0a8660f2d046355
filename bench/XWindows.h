// Strumvalen Guitar benchmarks - which top-level windows the X server shows.
#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <set>

/// The children of `root` that are mapped and viewable.
inline std::set<xcb_window_t> viewableWindows(xcb_connection_t* connection, xcb_window_t root) {
    std::set<xcb_window_t> viewable;
    std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr), &std::free);
    if (!tree)
        return viewable;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, children[i]), nullptr),
            &std::free);
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            viewable.insert(children[i]);
    }
    return viewable;
}
