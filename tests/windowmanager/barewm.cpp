// A window manager that does only what the ICCCM leaves to every window manager, and nothing of its
// own: it shows a window mapped or restored on top of the others, minimises a window asked to
// (WM_CHANGE_STATE), alone, and moves and restacks windows as they ask. It brings nothing back and
// keeps no dialog above its owner, and on the tests' asking it completes a minimise late: under it,
// the layer's own requests alone restore a dialog and keep it above its main window, where openbox
// would do both by itself and hide a slip of the layer. A minimise may also be held, marked iconic
// and completed only on the tests' word, one step at a time (BAREWM_STEP to the root window), so that
// a test knows which single change of the window the program is left to answer; and a window may be
// taken away without being minimised. It answers a request for frame extents (EWMH) at once, which
// tells the tests it has handled all that was asked before.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* c = nullptr;
xcb_atom_t wmState = XCB_ATOM_NONE, wmChangeState = XCB_ATOM_NONE;
std::set<xcb_window_t> minimising; // unmapped by this manager, not withdrawn by their program
// Marked iconic, and unmapped only once their program next asks something of them: a window manager
// completing its minimise late, after the program saw the window iconic and asked it back.
std::set<xcb_window_t> late;
// Marked iconic, and left mapped until the tests' word.
std::set<xcb_window_t> held;
xcb_atom_t step = XCB_ATOM_NONE, requestFrameExtents = XCB_ATOM_NONE, frameExtents = XCB_ATOM_NONE;

// The tests' word, in its first field: a step of a held minimise, or a window taken away.
enum Step : uint32_t {
    unmapIt = 1,        // unmapped, its state left iconic
    unmapWithdrawn = 2, // unmapped, its state taken away until it is marked
    markIconic = 3,     // its state written iconic
    takeAway = 4,       // any window unmapped, its state left normal, as those of another desktop
};

xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(r);
    return a;
}

void setState(xcb_window_t w, uint32_t state) {
    const uint32_t value[2] = {state, XCB_NONE};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, wmState, wmState, 32, 2, value);
}

void unmapMinimised(xcb_window_t w) {
    minimising.insert(w);
    xcb_unmap_window(c, w);
}

void completeLateMinimise(xcb_window_t w) {
    if (late.erase(w)) unmapMinimised(w);
}

void completeHeldMinimise(xcb_window_t w, uint32_t step) {
    if (!held.count(w)) return;
    if (step == markIconic) {
        held.erase(w);
        setState(w, 3);
        return;
    }
    if (step == unmapWithdrawn)
        xcb_delete_property(c, w, wmState);
    else
        held.erase(w);
    unmapMinimised(w);
}

} // namespace

int main() {
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) return 1;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    if (xcb_generic_error_t* e =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask))) {
        std::free(e);
        return 1; // another window manager runs
    }
    wmState = atom("WM_STATE");
    wmChangeState = atom("WM_CHANGE_STATE");
    step = atom("BAREWM_STEP");
    requestFrameExtents = atom("_NET_REQUEST_FRAME_EXTENTS");
    frameExtents = atom("_NET_FRAME_EXTENTS");
    // The windows mapped before it started are managed as they stand.
    if (xcb_query_tree_reply_t* t = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr)) {
        const xcb_window_t* children = xcb_query_tree_children(t);
        for (int i = 0; i < xcb_query_tree_children_length(t); ++i)
            if (xcb_get_window_attributes_reply_t* a =
                    xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, children[i]), nullptr)) {
                if (a->map_state == XCB_MAP_STATE_VIEWABLE && !a->override_redirect) setState(children[i], 1);
                std::free(a);
            }
        std::free(t);
    }
    xcb_flush(c);
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        switch (e->response_type & 0x7f) {
        case XCB_MAP_REQUEST: {
            const xcb_window_t w = reinterpret_cast<xcb_map_request_event_t*>(e)->window;
            held.erase(w);
            setState(w, 1); // NormalState
            const uint32_t top = XCB_STACK_MODE_ABOVE;
            xcb_configure_window(c, w, XCB_CONFIG_WINDOW_STACK_MODE, &top);
            xcb_map_window(c, w);
            break;
        }
        case XCB_CONFIGURE_REQUEST: {
            const auto* r = reinterpret_cast<xcb_configure_request_event_t*>(e);
            uint32_t values[7];
            int n = 0;
            const uint16_t m = r->value_mask;
            if (m & XCB_CONFIG_WINDOW_X) values[n++] = static_cast<uint32_t>(r->x);
            if (m & XCB_CONFIG_WINDOW_Y) values[n++] = static_cast<uint32_t>(r->y);
            if (m & XCB_CONFIG_WINDOW_WIDTH) values[n++] = r->width;
            if (m & XCB_CONFIG_WINDOW_HEIGHT) values[n++] = r->height;
            if (m & XCB_CONFIG_WINDOW_BORDER_WIDTH) values[n++] = r->border_width;
            if (m & XCB_CONFIG_WINDOW_SIBLING) values[n++] = r->sibling;
            if (m & XCB_CONFIG_WINDOW_STACK_MODE) values[n++] = r->stack_mode;
            xcb_configure_window(c, r->window, m, values);
            completeLateMinimise(r->window);
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
            if (m->type == wmChangeState && m->data.data32[0] == 3) { // IconicState
                setState(m->window, 3);
                // The tests' own mark in the request's second field, which the ICCCM leaves unused.
                if (m->data.data32[1] == 1)
                    late.insert(m->window);
                else if (m->data.data32[1] == 2)
                    held.insert(m->window);
                else
                    unmapMinimised(m->window);
            } else if (m->type == step) {
                if (m->data.data32[0] == takeAway)
                    unmapMinimised(m->window);
                else
                    completeHeldMinimise(m->window, m->data.data32[0]);
            } else if (m->type == requestFrameExtents) { // it frames nothing
                const uint32_t none[4] = {0, 0, 0, 0};
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, m->window, frameExtents, XCB_ATOM_CARDINAL, 32,
                                    4, none);
            } else {
                completeLateMinimise(m->window);
            }
            break;
        }
        case XCB_UNMAP_NOTIFY: {
            const xcb_window_t w = reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window;
            // A window its program hid is withdrawn; one minimised here stays iconic.
            if (!minimising.erase(w)) xcb_delete_property(c, w, wmState);
            break;
        }
        default:
            break;
        }
        xcb_flush(c);
        std::free(e);
    }
    return 0;
}
