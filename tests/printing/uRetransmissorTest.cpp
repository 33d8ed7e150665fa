// The relay between the print client library and a real print server of the
// test's own: it carries the library's requests, leaves an idle connection
// alone, tells a server that went away from one that went silent, and cuts a
// silent server, after which every connection is refused at once.
#include "printing/cups/uRetransmissor.h"

#include "tests/comum/uNomeCaso.h"
#include "tests/comum/uServidorCupsTeste.h"

#include <gtest/gtest.h>

#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// This thread's client library reaches the server through the relay while it lives.
class TPeloRetransmissor {
public:
    explicit TPeloRetransmissor(const TRetransmissor& r) { cupsSetServer(r.Endereco().c_str()); }
    ~TPeloRetransmissor() { cupsSetServer(nullptr); }
    TPeloRetransmissor(const TPeloRetransmissor&) = delete;
    TPeloRetransmissor& operator=(const TPeloRetransmissor&) = delete;
};

// The printers the library lists, as Qt's print dialog asks for them.
std::vector<std::string> Impressoras() {
    cups_dest_t* destinos = nullptr;
    const int n = cupsGetDests(&destinos);
    std::vector<std::string> nomes;
    for (int i = 0; i < n; ++i) {
        nomes.emplace_back(destinos[i].name);
    }
    cupsFreeDests(n, destinos);
    return nomes;
}

// The printer names of one CUPS-Get-Printers asked on an open connection.
std::vector<std::string> ImpressorasNaConexao(http_t* conexao) {
    ipp_t* resposta = cupsDoRequest(conexao, ippNewRequest(IPP_OP_CUPS_GET_PRINTERS), "/");
    std::vector<std::string> nomes;
    for (ipp_attribute_t* a = ippFindAttribute(resposta, "printer-name", IPP_TAG_NAME);
         a != nullptr; a = ippFindNextAttribute(resposta, "printer-name", IPP_TAG_NAME)) {
        nomes.emplace_back(ippGetString(a, 0, nullptr));
    }
    ippDelete(resposta);
    return nomes;
}

// errno of a plain connection to a local socket; 0 when it was taken.
int ErroAoConectar(const std::string& caminho) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    std::strncpy(endereco.sun_path, caminho.c_str(), sizeof(endereco.sun_path) - 1);
    const int r = ::connect(fd, reinterpret_cast<const sockaddr*>(&endereco), sizeof(endereco));
    const int erro = r == 0 ? 0 : errno;
    ::close(fd);
    return erro;
}

class RetransmissorTeste : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(servidor.Erro(), "");
        ASSERT_FALSE(retransmissor.Endereco().empty());
    }

    static constexpr auto Limite = 1000ms;
    TServidorCups servidor; // first: the relay leads to it
    std::atomic<int> cortes{0};
    TRetransmissor retransmissor{cupsServer(), ippPort(), Limite, [this] {
                                     ++cortes;
                                 }};
    const std::vector<std::string> fila{TServidorCups::Fila};
};

TEST_F(RetransmissorTeste, LevaOsPedidosEDeixaEmPazAConexaoParada) {
    const TPeloRetransmissor pelo(retransmissor);
    EXPECT_EQ(Impressoras(), fila);

    int cancelar = 0;
    http_t* conexao = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC,
                                   HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, &cancelar);
    ASSERT_NE(conexao, nullptr);
    EXPECT_EQ(ImpressorasNaConexao(conexao), fila);
    // A connection kept open with nothing asked owes the server nothing.
    std::this_thread::sleep_for(Limite * 5 / 2);
    EXPECT_EQ(ImpressorasNaConexao(conexao), fila);
    httpClose(conexao);
    EXPECT_FALSE(retransmissor.Cortou());
    EXPECT_EQ(cortes, 0);
}

TEST_F(RetransmissorTeste, CortaOServidorCaladoERecusaDaiEmDiante) {
    const TPeloRetransmissor pelo(retransmissor);
    servidor.Congelar();
    // Without the relay the library would wait here for minutes.
    EXPECT_TRUE(Impressoras().empty());
    EXPECT_TRUE(retransmissor.Cortou());
    EXPECT_EQ(cortes, 1);
    const int erro = ErroAoConectar(retransmissor.Endereco());
    EXPECT_TRUE(erro == ENOENT || erro == ECONNREFUSED) << std::strerror(erro);

    // For the rest of the command, even once the server answers again.
    servidor.Descongelar();
    EXPECT_TRUE(Impressoras().empty());
    EXPECT_EQ(cortes, 1);
}

TEST_F(RetransmissorTeste, ServidorQueSaiNaoEConfundidoComCalado) {
    const TPeloRetransmissor pelo(retransmissor);
    servidor.Parar();
    EXPECT_TRUE(Impressoras().empty());
    EXPECT_FALSE(retransmissor.Cortou());
    EXPECT_EQ(cortes, 0);
}

// Only a server on this machine is relayed: a remote one would refuse the
// requests, which name the relay's host.
struct TCasoLocal {
    const char* Nome;
    const char* Servidor;
    bool Local;
};

class RetransmissorLocalTeste : public testing::TestWithParam<TCasoLocal> {};

TEST_P(RetransmissorLocalTeste, SoServidorDestaMaquina) {
    EXPECT_EQ(TRetransmissor::Local(GetParam().Servidor), GetParam().Local);
}

INSTANTIATE_TEST_SUITE_P(Servidores, RetransmissorLocalTeste,
                         testing::Values(TCasoLocal{"SocketLocal", "/run/cups/cups.sock", true},
                                         TCasoLocal{"Localhost", "localhost", true},
                                         TCasoLocal{"Loopback", "127.0.0.1", true},
                                         TCasoLocal{"LoopbackIpv6", "[::1]", true},
                                         TCasoLocal{"OutraMaquina", "impressoras.loja.com.br",
                                                    false},
                                         TCasoLocal{"OutroEndereco", "192.168.0.10", false},
                                         TCasoLocal{"Nenhum", "", false}),
                         NomeDoCaso());

} // namespace
