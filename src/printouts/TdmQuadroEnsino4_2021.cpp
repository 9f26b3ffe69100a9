/*
 * Lays out a landscape report of financial movement over cdsQ4, whose rows fall into two blocks
 * told apart by the QUADRO field. Block "1" is captioned bank movement and grouped by ADM, GRUPO
 * and TITULO; block "2" is captioned movement by resource source and grouped by SEQ and FONGRUPO;
 * UG prints in both. All seven groups are nested in one chain, and bands belonging to a single
 * block hide themselves in an antesDeImprimir handler that tests the current row's QUADRO. The
 * helper totais places the four sums and, before each print, runs an optional band handler first
 * and then sets the D/C letters of the two balances.
 */
#include "printouts/TdmQuadroEnsino4_2021.h"

#include "generators/TEnsinoQ4.h"
#include "report/Contexto.h"
#include "run/ParametrosExecucao.h"
#include "report/ItemCampo.h"
#include "report/ItemRotulo.h"

namespace ensino {

namespace {
const Margens kMargens{8.2, 272.3};
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const Fonte kTexto{QStringLiteral("Roman 20cpi"), 8};
const Fonte kNegrito = kTexto.comNegrito();
const double kAlturaTexto = 3.6;

// Compares the whole text, so a QUADRO of "10" matches neither "1" nor "2".
bool bloco(const Contexto &c, const char *quadro)
{
    return c.texto(QStringLiteral("QUADRO")) == QLatin1String(quadro);
}

// The sums of the four amounts over the band's group, ending where the detail amounts end, signed as
// the lines are, and the balances' D/C letters as the lines have them (D above zero, else C), so that
// the page adds up as read. `regra`: the band's own rule, run first.
void totais(Banda &banda, double topo, Banda::Manipulador regra = {})
{
    // Right edges match the detail amounts: SALDO_ANT 167.2 + 24.6 = 191.8 and SALDO 243.7 + 24.1
    // = 267.8. The letter positions 192.4 and 268.3 are those of TIPOANT and TIPO in the detail.
    const struct {
        const char *campo;
        double fim, largura;
        double letra; // left edge of the balance's D/C letter; 0 for the movements
    } colunas[] = {{"SALDO_ANT", 191.8, 24.6, 192.4},
                   {"ENTRADAS", 219.3, 22.5, 0},
                   {"SAIDAS", 242.6, 22.8, 0},
                   {"SALDO", 267.8, 24.1, 268.3}};
    // Each entry pairs a field name with the letter label created for it. The list is copied into
    // the handler, so every band keeps its own.
    QList<std::pair<QString, ItemRotulo *>> letras;
    for (const auto &c : colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        banda.soma(QRectF(c.fim - c.largura, topo, c.largura, kAlturaTexto), campo, kNegrito, Alinhamento::Direita, kValor);
        // Only the two balance columns get a D/C letter; the movements have letra 0.
        if (c.letra > 0)
            letras.append({campo, banda.rotulo(QRectF(c.letra, topo, 4.0, kAlturaTexto), {}, kNegrito, Alinhamento::Direita)});
    }
    // The band's own rule runs first, then each letter follows its running sum. For example,
    // 125.00 prints D, while 0.00 and -3.50 print C.
    banda.antesDeImprimir([regra, letras](const Contexto &c) {
        if (regra)
            regra(c);
        for (const auto &[campo, letra] : letras)
            letra->defineTexto(c.soma(campo) > 0 ? QStringLiteral("D") : QStringLiteral("C"));
    });
}

// A header band with its totals, printed only in one block.
void totaisNoBloco(Banda &banda, double topo, const char *quadro)
{
    // Visibility is recomputed on every print, so the band shows again when rows of its block
    // follow rows of the other block.
    totais(banda, topo, [&banda, quadro](const Contexto &c) { banda.defineVisivel(bloco(c, quadro)); });
}
} // namespace

TdmQuadroEnsino4_2021::TdmQuadroEnsino4_2021()
{
    montaLayout();
}

void TdmQuadroEnsino4_2021::gera(Leitura &leitura, const ParametrosExecucao &p)
{
    // Both blocks come from this single call into cdsQ4.
    TEnsinoQ4::GeraQuadro(leitura, p, cdsQ4);
}

void TdmQuadroEnsino4_2021::montaLayout()
{
    Relatorio &r = m_relatorio;
    r.definePagina(Relatorio::Orientacao::Paisagem);
    r.defineTabela(&cdsQ4);

    // The returned top is ignored here: the column headings live in the QUADRO group header rather
    // than the page header.
    montaCabecalho(kMargens, QStringLiteral("Anexo IV"), QStringLiteral("Movimentação Financeira da Educação"));

    montaGrupos();
    montaDetalhe();

    r.rodapePagina().defineAltura(17.7);
    montaRodape(kMargens, QStringLiteral("Movimentação Financeira da Educação -  (Layout de acordo com Quadro 4 - CORVEX"),
                6.9);

    r.sumario().defineAltura(61.4);
    montaAssinaturas(33.9, 42.1, 109.0, 176.5);
}

void TdmQuadroEnsino4_2021::montaGrupos()
{
    Relatorio &r = m_relatorio;

    // QUADRO: block caption and column headings, on a new page and again on every following page.
    Grupo &quadro = r.adicionaGrupo(QStringLiteral("QUADRO"));
    quadro.defineNovaPagina(true);
    // The header repeats on following pages, which is why the handler below appends "
    // (continuação)" when c.continuacao() is true.
    quadro.defineRepeteCabecalho(true);
    Banda &colunas = quadro.cabecalho();
    colunas.defineAltura(14.8);
    // The caption starts empty and gets its block's text before each print.
    ItemRotulo *ppLblQuadro = colunas.rotulo(QRectF(8.2, 0.3, 150, 4.2), {}, kNegrito.comPontos(9));
    layout::regra(colunas, 4.8, kMargens);
    const struct {
        double linha, de, largura;
        const char *texto;
        Alinhamento alinhamento;
    } titulos[] = {
        {1, 8.2, 82.8, "Classificação Contábil", Alinhamento::Centro},
        {1, 92.3, 74.1, "Domicílio Bancário", Alinhamento::Centro},
        {1, 167.0, 29.4, "Saldo Ex. Anterior", Alinhamento::Direita},
        {1, 196.9, 45.8, "Movimento até o Trimestre", Alinhamento::Direita},
        {1, 243.2, 29.1, "Saldo Atual", Alinhamento::Direita},
        {2, 18.5, 12.7, "Código", Alinhamento::Esquerda},
        {2, 92.1, 10.3, "Banco", Alinhamento::Esquerda},
        {2, 102.9, 13.2, "Agência", Alinhamento::Esquerda},
        {2, 116.7, 20.4, "Conta", Alinhamento::Esquerda},
        {2, 137.6, 28.8, "Nome", Alinhamento::Esquerda},
        {2, 167.0, 29.4, "Saldo D/C", Alinhamento::Direita},
        {2, 196.6, 22.8, "Entradas", Alinhamento::Direita},
        {2, 219.9, 22.8, "Saídas", Alinhamento::Direita},
        {2, 243.2, 29.1, "Valor D/C", Alinhamento::Direita},
    };
    // Only two heading rows exist: row 1 sits at 5.3 and any other row at 9.9, between the rules
    // at 4.8, 9.4 and 14.0.
    auto topoLinha = [](double linha) { return linha == 1 ? 5.3 : 9.9; };
    for (const auto &t : titulos)
        colunas.rotulo(QRectF(t.de, topoLinha(t.linha), t.largura, kAlturaTexto), QString::fromUtf8(t.texto), kNegrito,
                       t.alinhamento);
    // These two headings depend on the block: block 1 shows Órgão/Nome, block 2 shows Fonte/Órgão.
    ItemRotulo *ppOrgao = colunas.rotulo(QRectF(8.2, topoLinha(2), 12.4, kAlturaTexto), {}, kNegrito);
    ItemRotulo *ppNome = colunas.rotulo(QRectF(32.3, topoLinha(2), 8.7, kAlturaTexto), {}, kNegrito);
    layout::regra(colunas, 9.4, kMargens);
    layout::regra(colunas, 14.0, kMargens);
    // A QUADRO other than "1" or "2" leaves the texts from the previous print unchanged.
    colunas.antesDeImprimir([=](const Contexto &c) {
        const QString continuacao = c.continuacao() ? QStringLiteral(" (continuação)") : QString();
        if (bloco(c, "1")) {
            ppLblQuadro->defineTexto(QStringLiteral("A) MOVIMENTAÇÃO BANCÁRIA") + continuacao);
            ppOrgao->defineTexto(QStringLiteral("Órgão"));
            ppNome->defineTexto(QStringLiteral("Nome"));
        } else if (bloco(c, "2")) {
            ppLblQuadro->defineTexto(QStringLiteral("B) MOVIMENTAÇÃO POR FONTE DE RECURSOS") + continuacao);
            ppOrgao->defineTexto(QStringLiteral("Fonte"));
            ppNome->defineTexto(QStringLiteral("Órgão"));
        }
    });
    Banda &total = quadro.rodape();
    total.defineAltura(11.6);
    layout::regra(total, 0.6, kMargens);
    total.rotulo(QRectF(8.2, 1.5, 30, kAlturaTexto), QStringLiteral("TOTAL:"), kNegrito);
    // No handler is passed, so the footer totals print for both blocks.
    totais(total, 1.5);

    // ADM: direct or indirect administration, in block 1.
    Banda &adm = r.adicionaGrupo(QStringLiteral("ADM")).cabecalho();
    adm.defineAltura(4.0);
    ItemRotulo *ppAdm = adm.rotulo(QRectF(8.2, 0.2, 150, kAlturaTexto), {}, kNegrito);
    // The caption depends on ADM: "D" gives direct administration, and any other value gives
    // indirect.
    totais(adm, 0.2, [&adm, ppAdm](const Contexto &c) {
        adm.defineVisivel(bloco(c, "1"));
        ppAdm->defineTexto(c.texto(QStringLiteral("ADM")) == QLatin1String("D")
                               ? QStringLiteral("ÓRGÃOS DA ADMINISTRAÇÃO DIRETA")
                               : QStringLiteral("ÓRGÃOS DA ADMINISTRAÇÃO INDIRETA"));
    });

    // SEQ: the year caption of block 2.
    Banda &seq = r.adicionaGrupo(QStringLiteral("SEQ")).cabecalho();
    seq.defineAltura(3.7);
    ItemRotulo *ppSEQ = seq.rotulo(QRectF(8.2, 0.1, 150, kAlturaTexto), {}, kNegrito);
    // The caption shows the GRUPO field's text, not SEQ's, and only in block 2.
    seq.antesDeImprimir([&seq, ppSEQ](const Contexto &c) {
        seq.defineVisivel(bloco(c, "2"));
        ppSEQ->defineTexto(c.texto(QStringLiteral("GRUPO")));
    });

    // UG: the managing unit, in both blocks.
    Banda &ug = r.adicionaGrupo(QStringLiteral("UG")).cabecalho();
    ug.defineAltura(4.0);
    ug.rotulo(QRectF(8.2, 0.2, 10, kAlturaTexto), QStringLiteral("Órgão:"), kTexto);
    ug.campo(QRectF(18.5, 0.2, 8, kAlturaTexto), QStringLiteral("UG"), kNegrito);
    ug.campo(QRectF(26.7, 0.2, 139, kAlturaTexto), QStringLiteral("NOMEEMPRESA"), kNegrito);
    // No visibility rule is set, so UG's header and totals print in both blocks.
    totais(ug, 0.2);

    // FONGRUPO: the source group, in block 2; a long description breaks into lines.
    Banda &fonte = r.adicionaGrupo(QStringLiteral("FONGRUPO")).cabecalho();
    fonte.defineAltura(4.0);
    // Growing lets the band take the extra lines when FONGRUPODESC wraps.
    fonte.defineCresce(true);
    fonte.campo(QRectF(26.7, 0.2, 9, kAlturaTexto), QStringLiteral("FONGRUPO"), kNegrito);
    fonte.campo(QRectF(36.2, 0.2, 129, kAlturaTexto), QStringLiteral("FONGRUPODESC"), kNegrito)->defineQuebraLinhas(true);
    totaisNoBloco(fonte, 0.2, "2");

    // GRUPO and TITULO: the section captions of block 1.
    Banda &grupo = r.adicionaGrupo(QStringLiteral("GRUPO")).cabecalho();
    grupo.defineAltura(4.0);
    grupo.campo(QRectF(26.7, 0.2, 139, kAlturaTexto), QStringLiteral("GRUPO"), kNegrito);
    totaisNoBloco(grupo, 0.2, "1");

    Banda &titulo = r.adicionaGrupo(QStringLiteral("TITULO")).cabecalho();
    titulo.defineAltura(4.0);
    titulo.campo(QRectF(32.3, 0.2, 133, kAlturaTexto), QStringLiteral("TITULO"), kNegrito);
    totaisNoBloco(titulo, 0.2, "1");
}

void TdmQuadroEnsino4_2021::montaDetalhe()
{
    Banda &det = m_relatorio.detalhe();
    det.defineAltura(4.0);
    // Codes and names are left-aligned, while amounts are right-aligned with kValor. TIPOANT and
    // TIPO hold the D/C letters, each placed right after its balance.
    const struct {
        const char *campo;
        double de, largura;
        bool valor; // amounts: right-aligned, with the display format
    } campos[] = {
        {"VINGRUPO", 18.5, 6.0, false},
        {"VINCODIGO", 24.6, 5.3, false},
        {"VINCODIGONOME", 32.3, 59.3, false},
        {"BANCO", 92.1, 10.1, false},
        {"AGENCIA", 102.9, 12.7, false},
        {"CONTA", 116.7, 20.1, false},
        {"CONTANOME", 137.6, 28.8, false},
        {"SALDO_ANT", 167.2, 24.6, true},
        {"TIPOANT", 192.4, 4.0, false},
        {"ENTRADAS", 196.9, 22.5, true},
        {"SAIDAS", 219.9, 22.8, true},
        {"SALDO", 243.7, 24.1, true},
        {"TIPO", 268.3, 4.0, false},
    };
    // startsWith("TIPO") matches exactly TIPOANT and TIPO among these fields.
    for (const auto &c : campos) {
        // the D/C letters are right-aligned too
        const bool aDireita = c.valor || QLatin1String(c.campo).startsWith(QLatin1String("TIPO"));
        det.campo(QRectF(c.de, 0.2, c.largura, kAlturaTexto), QString::fromLatin1(c.campo), kTexto,
                  aDireita ? Alinhamento::Direita : Alinhamento::Esquerda, c.valor ? kValor : QString());
    }
    // Prints a dash in the gap between VINCODIGO, which ends at 24.6 + 5.3 = 29.9, and
    // VINCODIGONOME, which starts at 32.3.
    det.rotulo(QRectF(30.7, 0.2, 1.1, kAlturaTexto), QStringLiteral("-"), kTexto);
}

} // namespace ensino
