// Window centring against a system and a form of the test's own, with the
// frame metrics 4, 4 and 23.

#include "app/janela/uCentralizar.h"

#include "tests/comum/uNomeCaso.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

// Failures show rectangles as their four edges.
static void PrintTo(const TRetangulo& r, std::ostream* saida) {
    *saida << '{' << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << '}';
}

namespace {

class TSistemaFalso final : public TSistemaTela {
public:
    TMetricasMoldura Metricas{4, 4, 23};
    int Versao = 6;
    std::optional<TRetangulo> Ativo;
    std::optional<TRetangulo> Principal;
    std::optional<TRetangulo> Cursor;
    TRetangulo Primaria{0, 0, 800, 600};

    TMetricasMoldura MetricasMoldura() const override { return Metricas; }
    int VersaoPrincipal() const override { return Versao; }
    std::optional<TRetangulo> AreaDoFormAtivo() const override { return Ativo; }
    std::optional<TRetangulo> AreaDoFormPrincipal() const override { return Principal; }
    std::optional<TRetangulo> AreaPertoDoCursor() const override { return Cursor; }
    TRetangulo AreaPrimaria() const override { return Primaria; }
};

class TFormFalso final : public TFormCentralizavel {
public:
    int Largura = 600;
    int Altura = 521;
    bool Borda = true;
    bool Visivel = false;
    bool ComoProjetada = false;
    int Esquerda = 464;
    int Topo = 131;

    int LarguraCliente() const override { return Largura; }
    int AlturaCliente() const override { return Altura; }
    bool TemBorda() const override { return Borda; }
    bool Exibindo() const override { return Visivel; }
    bool PosicaoComoProjetada() const override { return ComoProjetada; }
    void FixarPosicaoComoProjetada() override { ComoProjetada = true; }
    void DefinirEsquerda(int e) override { Esquerda = e; }
    void DefinirTopo(int t) override { Topo = t; }
    void DefinirLarguraCliente(int l) override { Largura = l; }
    void DefinirAlturaCliente(int a) override { Altura = a; }
};

struct TCaso {
    const char* Nome;
    TRetangulo Area;
    int Versao;
    bool Borda;
    int LarguraCliente;
    int AlturaCliente;
    // expected
    int Esquerda;
    int Topo;
    int LarguraFinal;
    int AlturaFinal;
};

class Centralizar : public testing::TestWithParam<TCaso> {};

TEST_P(Centralizar, PosicaoETamanhoDoCliente) {
    const TCaso& c = GetParam();
    TSistemaFalso sistema;
    sistema.Versao = c.Versao;
    sistema.Principal = c.Area;
    TFormFalso form;
    form.Borda = c.Borda;
    form.Largura = c.LarguraCliente;
    form.Altura = c.AlturaCliente;

    CentralizarForm(form, sistema);

    EXPECT_EQ(form.Esquerda, c.Esquerda);
    EXPECT_EQ(form.Topo, c.Topo);
    EXPECT_EQ(form.Largura, c.LarguraFinal);
    EXPECT_EQ(form.Altura, c.AlturaFinal);
    EXPECT_TRUE(form.ComoProjetada);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Centralizar,
    testing::Values(
        // Outer rectangle 608 x 552: left (1920 - 608) / 2, top (1040 - 552) / 2.
        TCaso{"AntesDoWindows10", {0, 0, 1920, 1040}, 6, true, 600, 521, 656, 244, 600, 521},
        // 600 x 548 is centred at 660, 246; the invisible frame puts the corner 4 px left.
        TCaso{"DesdeOWindows10", {0, 0, 1920, 1040}, 10, true, 600, 521, 656, 246, 600, 521},
        TCaso{"Windows11", {0, 0, 1920, 1040}, 11, true, 600, 521, 656, 246, 600, 521},
        // (-1920 + 0 - 607) / 2 = -2527 / 2 truncates to -1263, not -1264.
        TCaso{"MonitorAEsquerda", {-1920, 0, 0, 1040}, 6, true, 599, 521, -1263, 244, 599, 521},
        // Top (500 - 552) / 2 = -26 is clipped to 0; the client loses what does not fit.
        TCaso{"AreaPequena", {0, 0, 1024, 500}, 6, true, 600, 521, 208, 0, 600, 469},
        TCaso{"SemBorda", {0, 0, 1920, 1040}, 6, false, 600, 521, 660, 259, 600, 521},
        // Without a border only the Windows 10 correction applies, both ways.
        TCaso{"SemBordaDesdeOWindows10",
              {0, 0, 1920, 1040},
              10,
              false,
              600,
              521,
              660,
              261,
              600,
              521}),
    NomeDoCaso());

struct TCasoMoldura {
    const char* Nome;
    TRetangulo Area;
    TRetangulo Moldura;
    TRetangulo Esperada;
};

void PrintTo(const TCasoMoldura& c, std::ostream* saida) {
    *saida << c.Nome;
}

class MolduraNaArea : public testing::TestWithParam<TCasoMoldura> {};

TEST_P(MolduraNaArea, MoveOMinimoEGuardaOTamanho) {
    const TCasoMoldura& c = GetParam();
    EXPECT_EQ(MolduraDentroDaArea(c.Area, c.Moldura), c.Esperada);
}

// The frames are the 600 x 500 client placed at the top of a work area 500
// high, with the 4 px border and 23 px caption a window manager adds around it.
INSTANTIATE_TEST_SUITE_P(
    Casos, MolduraNaArea,
    testing::Values(
        TCasoMoldura{"CabeNaoMexe", {0, 0, 1280, 800}, {336, 120, 944, 650}, {336, 120, 944, 650}},
        TCasoMoldura{"EncostadaNasQuatroBordasNaoMexe",
                     {0, 0, 608, 530},
                     {0, 0, 608, 530},
                     {0, 0, 608, 530}},
        TCasoMoldura{
            "AcimaDoTopoDesce", {0, 0, 1280, 600}, {336, -27, 944, 503}, {336, 0, 944, 530}},
        TCasoMoldura{
            "AEsquerdaVaiParaADireita", {0, 0, 1280, 800}, {-4, 120, 604, 650}, {0, 120, 608, 650}},
        TCasoMoldura{"AlemDaDireitaEDaBaseVoltaParaDentro",
                     {0, 0, 1280, 800},
                     {700, 300, 1308, 830},
                     {672, 270, 1280, 800}},
        // A panel 40 px high at the top: the caption goes just below it.
        TCasoMoldura{
            "AreaAbaixoDeUmPainel", {0, 40, 1280, 800}, {336, 13, 944, 543}, {336, 40, 944, 570}},
        TCasoMoldura{"MonitorAEsquerdaDoPrincipal",
                     {-1920, 0, 0, 1040},
                     {-1924, -27, -1316, 503},
                     {-1920, 0, -1312, 530}},
        // Taller than the area: the top edge stays on it, the bottom is what is lost.
        TCasoMoldura{"MaisAltaQueAAreaFicaNoTopo",
                     {0, 40, 1024, 500},
                     {208, 13, 816, 543},
                     {208, 40, 816, 570}},
        TCasoMoldura{"MaisAltaQueAAreaEAbaixoDelaSobeAteOTopo",
                     {0, 40, 1024, 500},
                     {208, 300, 816, 830},
                     {208, 40, 816, 570}},
        TCasoMoldura{"MaisLargaQueAAreaFicaNaEsquerda",
                     {0, 0, 500, 800},
                     {100, 120, 708, 650},
                     {0, 120, 608, 650}}),
    NomeDoCaso());

// The room the centring leaves the client: the work area less the frame it adds.
TEST(EspacoDoCliente, AreaMenosAMolduraQueACentralizacaoSoma) {
    TSistemaFalso s;
    s.Principal = TRetangulo{0, 40, 1024, 600};
    TFormFalso form;
    EXPECT_EQ(EspacoDoCliente(form, s), QSize(1024 - 8, 560 - 31));
    s.Versao = 10; // the invisible frame at the left, right and bottom is not counted
    EXPECT_EQ(EspacoDoCliente(form, s), QSize(1024, 560 - 27));
    form.Borda = false;
    EXPECT_EQ(EspacoDoCliente(form, s), QSize(1024 + 8, 560 + 4));
    // The client centred and clipped in the same area gets that much.
    s.Versao = 6;
    form.Borda = true;
    form.Altura = 900;
    CentralizarForm(form, s);
    EXPECT_EQ(form.Altura, EspacoDoCliente(form, s).height());
}

struct TCasoCaber {
    const char* Nome;
    QSize Espaco;
    QSize Esperado;
};

void PrintTo(const TCasoCaber& c, std::ostream* saida) {
    *saida << c.Nome;
}

class Caber : public testing::TestWithParam<TCasoCaber> {};

// The 600 x 521 form with 15 px scroll bars.
TEST_P(Caber, ProjetadoOuOQueCabeComAsBarras) {
    EXPECT_EQ(ClienteQueCabe(QSize(600, 521), GetParam().Espaco, 15), GetParam().Esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Caber,
    testing::Values(TCasoCaber{"Cabe", {1272, 773}, {600, 521}},
                    TCasoCaber{"CabeJusto", {600, 521}, {600, 521}},
                    // Too short: the vertical bar beside the form, as wide as there is room.
                    TCasoCaber{"Baixa", {792, 453}, {615, 453}},
                    TCasoCaber{"BaixaEJustaParaABarra", {615, 400}, {615, 400}},
                    // Too short and too narrow for the bar as well: both bars.
                    TCasoCaber{"BaixaEEstreita", {610, 400}, {610, 400}},
                    // Too narrow: the horizontal bar below, if the height holds it.
                    TCasoCaber{"Estreita", {590, 700}, {590, 536}},
                    TCasoCaber{"EstreitaSemAlturaParaABarra", {590, 530}, {590, 530}},
                    TCasoCaber{"Minuscula", {-20, 0}, {1, 1}}),
    NomeDoCaso());

TEST(CentralizarRet, DivideTruncandoEmDirecaoAZero) {
    EXPECT_EQ(CentralizarRet({-1920, 0, 0, 1040}, {0, 0, 607, 552}),
              (TRetangulo{-1263, 244, -656, 796}));
    EXPECT_EQ(CentralizarRet({0, 0, 101, 101}, {0, 0, 10, 10}), (TRetangulo{45, 45, 55, 55}));
}

TEST(IntersecaoRet, NaoNormalizaRetangulosSemParteComum) {
    EXPECT_EQ(IntersecaoRet({0, 0, 10, 10}, {20, 30, 40, 50}), (TRetangulo{20, 30, 10, 10}));
    EXPECT_EQ(IntersecaoRet({0, 0, 10, 10}, {5, -5, 15, 5}), (TRetangulo{5, 0, 10, 5}));
}

TEST(AreaDeTrabalho, APrimeiraRegraQueAchaUmMonitorDecide) {
    const TRetangulo segundo{1920, 0, 3840, 1040};
    const TRetangulo principal{0, 0, 1920, 1040};
    const TRetangulo cursor{-1280, 0, 0, 1024};
    TSistemaFalso s;
    s.Primaria = {0, 0, 1000, 700};
    EXPECT_EQ(AreaDeTrabalho(s), s.Primaria);
    s.Cursor = cursor;
    EXPECT_EQ(AreaDeTrabalho(s), cursor);
    s.Principal = principal;
    EXPECT_EQ(AreaDeTrabalho(s), principal);
    s.Ativo = segundo; // the active form on the second monitor wins over the cursor
    EXPECT_EQ(AreaDeTrabalho(s), segundo);
}

TEST(CentralizarForm, FormJaExibidoMantemSuaColocacaoEEPosicionadoAssimMesmo) {
    TSistemaFalso s;
    s.Principal = TRetangulo{0, 0, 1920, 1040};
    TFormFalso form;
    form.Visivel = true;
    CentralizarForm(form, s);
    EXPECT_FALSE(form.ComoProjetada);
    EXPECT_EQ(form.Esquerda, 656);
    EXPECT_EQ(form.Topo, 244);
}

} // namespace
