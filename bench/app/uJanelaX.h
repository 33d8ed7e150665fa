#pragma once
// The X display as the start-up benchmarks watch it: every top-level window
// mapped on it, as it happens (SubstructureNotify on the root window).

#include <poll.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <string>

class TConexaoX {
public:
    TConexaoX() : conexao_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(conexao_) != 0) {
            return;
        }
        const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(conexao_)).data->root;
        const uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conexao_, raiz, XCB_CW_EVENT_MASK, &mascara);
        xcb_flush(conexao_);
    }
    ~TConexaoX() { xcb_disconnect(conexao_); }
    TConexaoX(const TConexaoX&) = delete;
    TConexaoX& operator=(const TConexaoX&) = delete;

    bool Ok() const { return conexao_ != nullptr && xcb_connection_has_error(conexao_) == 0; }

    // Forgets what happened before a start.
    void Descartar() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(conexao_)) {
            std::free(e);
        }
    }

    // Waits for the next top-level window to be mapped whose caption begins
    // with legenda (any window, with an empty one), while the process started
    // lives, 60 s at most.
    bool EsperarMapeamento(pid_t processo, const std::string& legenda = {}) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        pollfd x{xcb_get_file_descriptor(conexao_), POLLIN, 0};
        while (std::chrono::steady_clock::now() < limite) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(conexao_)) {
                xcb_window_t janela = 0;
                if ((e->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                    janela = reinterpret_cast<xcb_map_notify_event_t*>(e)->window;
                }
                std::free(e);
                if (janela != 0 && (legenda.empty() || Legenda(janela).starts_with(legenda))) {
                    return true;
                }
            }
            if (xcb_connection_has_error(conexao_) != 0 ||
                waitpid(processo, nullptr, WNOHANG) != 0) {
                return false;
            }
            // The process is looked at again every 10 ms; a window wakes the wait at once.
            poll(&x, 1, 10);
        }
        return false;
    }

private:
    std::string Legenda(xcb_window_t janela) {
        const auto pedido = xcb_get_property(conexao_, 0, janela, XCB_ATOM_WM_NAME,
                                             XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        xcb_get_property_reply_t* resposta = xcb_get_property_reply(conexao_, pedido, nullptr);
        std::string texto;
        if (resposta != nullptr) {
            texto.assign(static_cast<const char*>(xcb_get_property_value(resposta)),
                         static_cast<std::size_t>(xcb_get_property_value_length(resposta)));
            std::free(resposta);
        }
        return texto;
    }

    xcb_connection_t* conexao_ = nullptr;
};
