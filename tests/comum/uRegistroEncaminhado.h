/*
 * Holds one inner TRegistro and answers each call by making the same call on it, arguments
 * unchanged, so results and exceptions come straight back to the caller. The class has no state
 * but that pointer: what a test reads through it is what the inner register holds. A subclass
 * replaces one method and reaches the inner register through Real() when it still wants the real
 * effect. Calls the inner register makes on itself do not pass through the subclass's override.
 */
#pragma once
// A register that hands every call to another one: the base of a test's
// register that fails or watches one call, which overrides only that call.
//
//     class TRegistroSemSegundaVia final : public TRegistroEncaminhado {
//     public:
//         using TRegistroEncaminhado::TRegistroEncaminhado;
//         void RegistrarSegundaVia(int64_t, const std::string&,
//                                  const std::optional<TNotaMostrada>&) override {
//             throw ERegistro(…);
//         }
//     };

#include "registro/uRegistro.h"

#include <memory>
#include <utility>

class TRegistroEncaminhado : public TRegistro {
public:
    // Takes over the register; real must not be null, because the methods dereference it with no
    // check.
    explicit TRegistroEncaminhado(std::unique_ptr<TRegistro> real) : real_(std::move(real)) {}

    std::vector<int64_t> Registrar(const TTrabalhoImpresso& trabalho) override {
        return real_->Registrar(trabalho);
    }
    // Default arguments follow the static type of the caller's object, so the default is repeated
    // here for calls made through this class. The value is then passed on explicitly, and the
    // inner register's own default never comes into play.
    void RegistrarSegundaVia(int64_t nota, const std::string& impressora,
                             const std::optional<TNotaMostrada>& mostrada = {}) override {
        real_->RegistrarSegundaVia(nota, impressora, mostrada);
    }
    std::optional<TNotaRegistrada> Nota(int64_t id) override { return real_->Nota(id); }
    std::vector<TNotaRegistrada> Listar(const TFiltroNotas& filtro, int64_t inicio,
                                        int quantidade) override {
        return real_->Listar(filtro, inicio, quantidade);
    }
    TTotaisNotas Totais(const TFiltroNotas& filtro) override { return real_->Totais(filtro); }
    // The callback goes through as it is; a subclass that wants to see each note has to wrap acao
    // before handing it on.
    void ParaCada(const TFiltroNotas& filtro,
                  const std::function<void(const TNotaRegistrada&)>& acao) override {
        real_->ParaCada(filtro, acao);
    }
    std::vector<TCliente> Clientes(const std::string& inicioNome, int limite) override {
        return real_->Clientes(inicioNome, limite);
    }
    int64_t RegistrarPagamento(int64_t nota, int64_t centavos, const QDate& data,
                               const std::string& observacao,
                               const std::optional<TNotaMostrada>& mostrada = {},
                               const TDispensa& dispensa = {}) override {
        return real_->RegistrarPagamento(nota, centavos, data, observacao, mostrada, dispensa);
    }
    std::optional<TDevido> Devido(int64_t nota, const QDate& dia) override {
        return real_->Devido(nota, dia);
    }
    void EstornarPagamento(int64_t pagamento, const std::string& motivo,
                           const std::optional<TPagamento>& mostrado = {}) override {
        real_->EstornarPagamento(pagamento, motivo, mostrado);
    }
    std::optional<TPagamento> Pagamento(int64_t id) override { return real_->Pagamento(id); }
    std::vector<TPagamento> Pagamentos(int64_t nota) override { return real_->Pagamentos(nota); }
    void ParaCadaPagamento(
        const TFiltroPagamentos& filtro,
        const std::function<void(const TPagamento&, const TNotaRegistrada&)>& acao) override {
        real_->ParaCadaPagamento(filtro, acao);
    }
    TTotaisVencidas TotaisVencidas() override { return real_->TotaisVencidas(); }
    std::vector<TDevedor> Devedores() override { return real_->Devedores(); }
    bool ComEncargos() override { return real_->ComEncargos(); }
    void CopiarPara(const std::string& caminho) override { real_->CopiarPara(caminho); }
    TResumoCopia ExaminarCopia(const std::string& caminho) override {
        return real_->ExaminarCopia(caminho);
    }
    std::string Restaurar(const std::string& caminho) override { return real_->Restaurar(caminho); }

protected:
    // Gives subclasses the inner register, past any override of theirs. The reference is good only
    // while this object lives, since real_ is destroyed with it.
    TRegistro& Real() { return *real_; }

private:
    std::unique_ptr<TRegistro> real_;
};
