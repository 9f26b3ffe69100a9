/*
 * Lays out a landscape report of FUNDEB applications, whose main rows come from cdsQ5C. gera also
 * fills four other tables that print inside bands, plus one VAAT amount. The QUADRO header places
 * table A's revenues and table B's block side by side, then the expense headings; GRUPO and
 * SUBGRUPO caption the expense lines. The summary stacks two VAAT sub-reports over cdsQ5D and
 * cdsQ5E. gera writes into m_vaatArrecadado, a label that only montaVaat creates, and only for the
 * capital block. The constructor must therefore have built the layout before gera runs.
 */
#include "printouts/TdmQuadroEnsino5_2021.h"

#include "generators/TEnsinoQ5.h"
#include "printouts/BlocosAplicacao.h"
#include "printouts/ColunasAplicacao.h"
#include "report/Contexto.h"
#include "table/FormatoExibicao.h"
#include "report/ItemCampo.h"
#include "report/ItemLinha.h"
#include "report/ItemRotulo.h"
#include "report/ItemSubRelatorio.h"
#include "run/ParametrosExecucao.h"

namespace ensino {

namespace {
const Margens kMargens{5.3, 278.6};
const QString kValor = QStringLiteral("#,0.00;-#,0.00");
const Fonte kTexto{QStringLiteral("Roman 20cpi"), 8};
const Fonte kNegrito = kTexto.comNegrito();
const Fonte kGrupo = kNegrito.comPontos(9);
const Fonte kBloco = kTexto.comPontos(10);
using blocosAplicacao::kGrossa;
} // namespace

TdmQuadroEnsino5_2021::TdmQuadroEnsino5_2021()
{
    montaLayout();
}

void TdmQuadroEnsino5_2021::gera(Leitura &leitura, const ParametrosExecucao &p)
{
    TEnsinoQ5::GeraQuadroA(leitura, p, cdsQ5A);
    TEnsinoQ5::GeraQuadroB(leitura, p, cdsQ5B);
    TEnsinoQ5::GeraQuadroC(leitura, p, cdsQ5C);
    TEnsinoQ5::GeraQuadroD(leitura, p, cdsQ5D);
    TEnsinoQ5::GeraQuadroE(leitura, p, cdsQ5E);
    // The collected VAAT amount is a single value with its origin, not a table row.
    const Valor vaat = TEnsinoQ5::ARRECADADO_VAAT(leitura, p);
    // m_vaatArrecadado exists because the constructor called montaVaat with comArrecadado true;
    // its text is replaced on every run.
    m_vaatArrecadado->defineTexto(FormatoExibicao::formata(vaat.numero(), QStringLiteral("#,0.00")));
    m_vaatArrecadado->defineOrigem(vaat.origem());
}

void TdmQuadroEnsino5_2021::montaLayout()
{
    Relatorio &r = m_relatorio;
    r.definePagina(Relatorio::Orientacao::Paisagem);
    r.defineTabela(&cdsQ5C);

    montaCabecalho(kMargens, QStringLiteral("Anexo V"), QStringLiteral("Aplicações com Recursos do FUNDEB"));

    // The section's header: revenues (table A) and retentions (table B) side by side, then the
    // expense headings below the taller of the two.
    Grupo &quadro = r.adicionaGrupo(QStringLiteral("QUADRO"));
    Banda &blocos = quadro.cabecalho();
    blocos.defineCresce(true);
    montaReceitas(blocos);
    blocosAplicacao::colunas(blocos, cdsQ5B);
    // The helper's return value becomes the band's height, measured from the expense block placed
    // at 3.0.
    blocos.defineAltura(blocosAplicacao::despesas(blocos, 3.0, QStringLiteral("DESPESAS COM RECURSOS DO FUNDEB")));
    // Zero-height footers mean these groups print nothing after their rows.
    quadro.rodape().defineAltura(0);
    blocosAplicacao::continuacaoDespesas(quadro.continuacao(), QStringLiteral("DESPESAS COM RECURSOS DO FUNDEB"));

    Grupo &grupo = r.adicionaGrupo(QStringLiteral("GRUPO"));
    grupo.defineManterJunto(true);
    grupo.cabecalho().defineAltura(6.2);
    blocosAplicacao::tituloDeGrupo(grupo.cabecalho(), 5.6, kMargens.direita, kGrupo);
    grupo.rodape().defineAltura(0);

    Grupo &subgrupo = r.adicionaGrupo(QStringLiteral("SUBGRUPO"));
    Banda &cabSubgrupo = subgrupo.cabecalho();
    cabSubgrupo.defineAltura(4.6);
    cabSubgrupo.campo(QRectF(5.6, 0.2, 87.3, 3.8), QStringLiteral("SUBGRUPO"), kGrupo, Alinhamento::Centro);
    cabSubgrupo.linha(kMargens.esquerda, 4.2, kMargens.direita - kMargens.esquerda);
    // A caption made only of spaces hides the whole band, rule included.
    cabSubgrupo.antesDeImprimir([&cabSubgrupo](const Contexto &c) {
        cabSubgrupo.defineVisivel(!c.texto(QStringLiteral("SUBGRUPO")).trimmed().isEmpty());
    });
    subgrupo.rodape().defineAltura(0);

    Banda &det = r.detalhe();
    det.defineAltura(4.2);
    colunasAplicacao::detalhe(det, 0.3, true, kTexto, Alinhamento::Centro, 5.6, 87.0);

    r.rodapePagina().defineAltura(17.7);
    montaRodape(kMargens, QStringLiteral("Aplicação com Recursos do FUNDEB  -  (Layout de acordo com Quadro 5 - CORVEX"),
                6.9);

    Banda &sumario = r.sumario();
    sumario.defineAltura(35.0);
    sumario.defineCresce(true);
    // Only this first block gets the collected-amount line, and with it the label that gera fills.
    montaVaat(sumario, 3.7, cdsQ5D,
              QStringLiteral("Recursos recebidos a título de Complementação da União VAAT - Aplicação em Despesas de "
                             "Capital - art. 27 Lei 14.113/2020"),
              QStringLiteral("Percentual mínimo de aplicação - Despesa de Capital"), QStringLiteral("15%"), true);
    montaVaat(sumario, 4.8, cdsQ5E,
              QStringLiteral("Recursos recebidos a título de Complementação da União VAAT - Aplicação em Educação "
                             "Infantil - art. 28 Lei 14.113/2020"),
              QStringLiteral("Percentual mínimo de aplicação - Educação Infantil"), QStringLiteral("50%"), false);
    montaAssinaturas(22.0, 42.1, 109.0, 176.5);
}

// Table A: the fund's revenues with their total, and the minimum applications without captions or total.
void TdmQuadroEnsino5_2021::montaReceitas(Banda &banda)
{
    // The helper returns table A's group together with the heading items that the handler below
    // toggles.
    const blocosAplicacao::BlocoReceitas b = blocosAplicacao::receitas(banda, cdsQ5A, kValor);
    Banda &total = b.grupo.rodape();
    total.defineAltura(7.9);
    // This rule spans 69.1 to 125.7, over both total columns (67.1 to 97.1 and 94.6 to 124.6).
    total.linha(69.1, 0.5, 125.7 - 69.1);
    total.rotulo(QRectF(8.5, 1.5, 50.0, 3.4), QStringLiteral("Total da Receita"), kTexto);
    total.soma(QRectF(67.1, 1.5, 30.0, 3.4), QStringLiteral("VALOR1"), kNegrito, Alinhamento::Direita, kValor);
    total.soma(QRectF(94.6, 1.5, 30.0, 3.4), QStringLiteral("VALOR2"), kNegrito, Alinhamento::Direita, kValor);

    // The minimum applications print their two lines only.
    auto receitas = [](const Contexto &c) {
        // Compares the exact caption, accents included; any other GRUPO counts as revenue and
        // shows its headings and total.
        return c.texto(QStringLiteral("GRUPO")) != QStringLiteral("APLICAÇÕES MÍNIMAS OBRIGATÓRIAS");
    };
    b.grupo.cabecalho().antesDeImprimir([=](const Contexto &c) {
        const bool mostra = receitas(c);
        // The headings and rule are hidden or shown together for each group, so the minimum
        // applications print their lines bare.
        for (Item *i : std::initializer_list<Item *>{b.previsao, b.arrecadacao, b.periodo, b.regra})
            i->defineVisivel(mostra);
    });
    total.antesDeImprimir([&total, receitas](const Contexto &c) { total.defineVisivel(receitas(c)); });
}

// A VAAT block: title, the collected amount (capital block only), the legal minimum, the headings
// and the line of table D or E.
void TdmQuadroEnsino5_2021::montaVaat(Banda &sumario, double topo, TabelaLinhas &tabela, const QString &titulo,
                                      const QString &minimo, const QString &percentual, bool comArrecadado)
{
    // The box starts only 1.0 tall; the summary band is set to grow to fit it.
    CorpoRelatorio &sub = sumario.subRelatorio(QRectF(0, topo, kMargens.direita, 1.0))->corpo();
    sub.defineTabela(&tabela);
    Banda &cab = sub.titulo();
    cab.defineCresce(true);
    const double largura = kMargens.direita - kMargens.esquerda;
    // y runs down the title band: each row is 6.6 tall, with its text 1.2 below the row's top
    // rule. With the collected line the rules fall at 0.5, 7.1, 13.7 and 20.3; without it the last
    // one is at 13.7.
    double y = 0.5;
    layout::regra(cab, y, kMargens);
    cab.rotulo(QRectF(kMargens.esquerda, y + 1.2, largura, 4.6), titulo, kBloco.comNegrito(), Alinhamento::Centro);
    y += 6.6;
    cab.linha(kMargens.esquerda, y, largura, kGrossa);
    if (comArrecadado) {
        cab.rotulo(QRectF(67.7, y + 1.2, 110.0, 4.6), QStringLiteral("Total da Complementação da União VAAT arrecadado"),
                   kBloco);
        // This is the only place m_vaatArrecadado is set; "0,00" shows until gera replaces it.
        m_vaatArrecadado = cab.rotulo(QRectF(180.0, y + 1.2, 57.8, 4.6), QStringLiteral("0,00"), kBloco,
                                      Alinhamento::Centro);
        y += 6.6;
        cab.linha(kMargens.esquerda, y, largura, kGrossa);
    }
    cab.rotulo(QRectF(67.7, y + 1.2, 110.0, 4.6), minimo, kBloco);
    cab.rotulo(QRectF(180.6, y + 1.2, 57.4, 4.6), percentual, kBloco, Alinhamento::Centro);
    y += 6.6;
    cab.linha(kMargens.esquerda, y, largura, kGrossa);
    // The headings' height plus 1.2 of space gives the final y, which becomes the band's height.
    y += colunasAplicacao::cabecalho(cab, y + 1.0, false, kNegrito) + 1.2;
    cab.defineAltura(y);

    Banda &det = sub.detalhe();
    det.defineAltura(4.0);
    colunasAplicacao::detalhe(det, 0.2, false, kTexto, Alinhamento::Centro, 37.6, 87.0);

    Banda &fim = sub.sumario();
    fim.defineAltura(1.5);
    // A heavy rule from 4.0 to 277.3 closes the block under its line.
    fim.linha(4.0, 0.5, 277.3 - 4.0, kGrossa);
}

} // namespace ensino
