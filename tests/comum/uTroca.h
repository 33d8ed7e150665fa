#pragma once
// A test hook set for the lifetime of a guard: the browser opener, the printer
// chooser, the message box, the regional settings. The hook in place before is
// put back when the guard goes out of scope, also when an ASSERT leaves the
// test early, so no later test meets a hook that points at a finished test.
//
//     const TTroca abridor(DefinirAbridorEndereco, [&](const std::string& e) { ... });

#include <utility>

template <typename Valor> class TTroca {
public:
    // The hook's setter, which answers the hook it replaces.
    using TDefinir = Valor (*)(Valor);

    template <typename Novo>
    TTroca(TDefinir definir, Novo&& novo)
        : definir_(definir), anterior_(definir(Valor(std::forward<Novo>(novo)))) {}
    ~TTroca() { definir_(std::move(anterior_)); }

    TTroca(const TTroca&) = delete;
    TTroca& operator=(const TTroca&) = delete;

private:
    TDefinir definir_;
    Valor anterior_;
};

template <typename Valor, typename Novo> TTroca(Valor (*)(Valor), Novo&&) -> TTroca<Valor>;
