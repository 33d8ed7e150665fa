// A window manager cut down to what the frame check needs: it puts each
// top-level window the program maps inside a frame of its own, a 4 px border
// with a 23 px caption above the client, and keeps the client where the
// program asked for it, as window managers do for clients placed by their
// client area. It says "pronto" once it manages the display and, for each
// frame it places, "moldura LEFT TOP RIGHT BOTTOM".
// Usage: gerente_molduras [TOP]   (TOP: the work area starts TOP px down, as
// below a panel; the work area is published in _NET_WORKAREA)

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace {

constexpr int Borda = 4;
constexpr int Titulo = 23;

struct TLivre {
    void operator()(void* p) const { std::free(p); }
};
template <typename T> using TResposta = std::unique_ptr<T, TLivre>;

xcb_connection_t* conexao = nullptr;
xcb_screen_t* tela = nullptr;
std::map<xcb_window_t, xcb_window_t> molduras; // client -> frame
xcb_atom_t atomoExtensao = XCB_ATOM_NONE;

xcb_atom_t Atomo(const char* nome) {
    TResposta<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(
        conexao, xcb_intern_atom(conexao, 0, static_cast<uint16_t>(std::strlen(nome)), nome),
        nullptr));
    return r ? r->atom : XCB_ATOM_NONE;
}

// Places the frame around a client whose area is x, y, w, h on the screen, and
// tells the client where it is, as a window manager must when it moves a
// client without resizing it.
void Colocar(xcb_window_t cliente, int x, int y, int w, int h) {
    const xcb_window_t moldura = molduras[cliente];
    const uint32_t fora[] = {static_cast<uint32_t>(x - Borda), static_cast<uint32_t>(y - Titulo),
                             static_cast<uint32_t>(w + 2 * Borda),
                             static_cast<uint32_t>(h + Titulo + Borda)};
    xcb_configure_window(conexao, moldura,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         fora);
    const uint32_t dentro[] = {Borda, Titulo, static_cast<uint32_t>(w), static_cast<uint32_t>(h)};
    xcb_configure_window(conexao, cliente,
                         XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH |
                             XCB_CONFIG_WINDOW_HEIGHT,
                         dentro);
    xcb_configure_notify_event_t aviso{};
    aviso.response_type = XCB_CONFIGURE_NOTIFY;
    aviso.event = cliente;
    aviso.window = cliente;
    aviso.x = static_cast<int16_t>(x);
    aviso.y = static_cast<int16_t>(y);
    aviso.width = static_cast<uint16_t>(w);
    aviso.height = static_cast<uint16_t>(h);
    xcb_send_event(conexao, 0, cliente, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&aviso));
    xcb_flush(conexao);
    std::printf("moldura %d %d %d %d\n", x - Borda, y - Titulo, x + w + Borda, y + h + Borda);
    std::fflush(stdout);
}

void Mapear(xcb_window_t cliente) {
    if (molduras.count(cliente) == 0) {
        TResposta<xcb_get_geometry_reply_t> g(
            xcb_get_geometry_reply(conexao, xcb_get_geometry(conexao, cliente), nullptr));
        if (!g) {
            return;
        }
        // As window managers do, the frame has its place and the client its
        // extents before the client is moved into it.
        const xcb_window_t moldura = xcb_generate_id(conexao);
        // The client's own requests to move or resize, made inside the frame,
        // come to the manager.
        const uint32_t atributos[] = {tela->black_pixel, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                                                             XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
        xcb_create_window(
            conexao, XCB_COPY_FROM_PARENT, moldura, tela->root, static_cast<int16_t>(g->x - Borda),
            static_cast<int16_t>(g->y - Titulo), static_cast<uint16_t>(g->width + 2 * Borda),
            static_cast<uint16_t>(g->height + Titulo + Borda), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
            XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, atributos);
        const uint32_t extensao[] = {Borda, Borda, Titulo, Borda};
        xcb_change_property(conexao, XCB_PROP_MODE_REPLACE, cliente, atomoExtensao,
                            XCB_ATOM_CARDINAL, 32, 4, extensao);
        xcb_reparent_window(conexao, cliente, moldura, Borda, Titulo);
        molduras[cliente] = moldura;
        xcb_map_window(conexao, moldura);
        xcb_map_window(conexao, cliente);
        Colocar(cliente, g->x, g->y, g->width, g->height);
        return;
    }
    xcb_map_window(conexao, cliente);
    xcb_flush(conexao);
}

void Configurar(const xcb_configure_request_event_t* e) {
    const auto tem = [e](uint16_t bit) {
        return (e->value_mask & bit) != 0;
    };
    const auto achada = molduras.find(e->window);
    if (achada == molduras.end()) {
        // Not framed yet: done as asked.
        uint32_t valores[7];
        int n = 0;
        uint16_t mascara = 0;
        const auto por = [&](uint16_t bit, uint32_t v) {
            if (tem(bit)) {
                mascara |= bit;
                valores[n++] = v;
            }
        };
        por(XCB_CONFIG_WINDOW_X, static_cast<uint32_t>(e->x));
        por(XCB_CONFIG_WINDOW_Y, static_cast<uint32_t>(e->y));
        por(XCB_CONFIG_WINDOW_WIDTH, e->width);
        por(XCB_CONFIG_WINDOW_HEIGHT, e->height);
        xcb_configure_window(conexao, e->window, mascara, valores);
        xcb_flush(conexao);
        return;
    }
    // The client asks for its own area on the screen; the frame follows it.
    TResposta<xcb_get_geometry_reply_t> f(
        xcb_get_geometry_reply(conexao, xcb_get_geometry(conexao, achada->second), nullptr));
    TResposta<xcb_get_geometry_reply_t> c(
        xcb_get_geometry_reply(conexao, xcb_get_geometry(conexao, e->window), nullptr));
    if (!f || !c) {
        return;
    }
    Colocar(e->window, tem(XCB_CONFIG_WINDOW_X) ? e->x : f->x + Borda,
            tem(XCB_CONFIG_WINDOW_Y) ? e->y : f->y + Titulo,
            tem(XCB_CONFIG_WINDOW_WIDTH) ? e->width : c->width,
            tem(XCB_CONFIG_WINDOW_HEIGHT) ? e->height : c->height);
}

} // namespace

int main(int argc, char** argv) {
    conexao = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conexao) != 0) {
        std::fprintf(stderr, "sem tela X\n");
        return 1;
    }
    tela = xcb_setup_roots_iterator(xcb_get_setup(conexao)).data;
    const int topo = argc > 1 ? std::atoi(argv[1]) : 0;
    // What it supports, read by the program when it starts.
    atomoExtensao = Atomo("_NET_FRAME_EXTENTS");
    const xcb_atom_t suportados[] = {atomoExtensao, Atomo("_NET_WORKAREA")};
    xcb_change_property(conexao, XCB_PROP_MODE_REPLACE, tela->root, Atomo("_NET_SUPPORTED"),
                        XCB_ATOM_ATOM, 32, 2, suportados);
    const uint32_t area[] = {0, static_cast<uint32_t>(topo), tela->width_in_pixels,
                             static_cast<uint32_t>(tela->height_in_pixels - topo)};
    xcb_change_property(conexao, XCB_PROP_MODE_REPLACE, tela->root, Atomo("_NET_WORKAREA"),
                        XCB_ATOM_CARDINAL, 32, 4, area);
    const uint32_t mascara =
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    TResposta<xcb_generic_error_t> erro(xcb_request_check(
        conexao,
        xcb_change_window_attributes_checked(conexao, tela->root, XCB_CW_EVENT_MASK, &mascara)));
    if (erro) {
        std::fprintf(stderr, "outro gerente de janelas já está na tela\n");
        return 1;
    }
    std::printf("pronto\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* e = xcb_wait_for_event(conexao)) {
        TResposta<xcb_generic_event_t> evento(e);
        switch (e->response_type & 0x7F) {
        case XCB_MAP_REQUEST:
            Mapear(reinterpret_cast<xcb_map_request_event_t*>(e)->window);
            break;
        case XCB_CONFIGURE_REQUEST:
            Configurar(reinterpret_cast<xcb_configure_request_event_t*>(e));
            break;
        default:
            break;
        }
    }
    return 0;
}
