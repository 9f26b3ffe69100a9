/*
 * Builds one landscape report page of the indices and writes it as PDF. The constructor makes the
 * row table from all the points and keeps only the rows of the last point's date. It passes that
 * table's address to the report, then fills the header, the column captions with the detail band,
 * the summary and the footer. `m_tabela` is a member because the report is given only its address,
 * so the table has to outlive the report's use of it. `gravaPdf` prepares the report and writes it
 * under the page title.
 */
#include "indices/PaginaIndices.h"

#include "base/FormatoBrasil.h"
#include "indices/GraficoTendencia.h"
#include "indices/ItemGraficoIndices.h"
#include "indices/TabelaIndices.h"
#include "printouts/EntidadeImpressa.h"
#include "printouts/LayoutComum.h"
#include "report/ItemRotulo.h"

namespace ensino {

namespace {

// Left and right edges shared by every band; the printable width, right minus left, is 273.3.
const Margens kMargens{5.3, 278.6};
const QString kTitulo = QStringLiteral("Índices da Educação");
const Fonte kTexto{QStringLiteral("Roman 20cpi"), 8};
// Captions use the body font in bold.
const Fonte kCaption = kTexto.comNegrito();
const Fonte kNota{QStringLiteral("Arial"), 7, false, true};

// The columns of the table: field, caption (two lines), left edge, width, format (none for a text).
struct Coluna {
    const char *campo, *linha1, *linha2;
    double esquerda, largura;
    const char *formato;
};
// One number format shared by every amount column; the two percentage columns have their own.
const char *const kValor = "#,0.00;-#,0.00";
// Columns run left to right, each left edge being the previous one plus its width (67.3 + 24 =
// 91.3, 163.3 + 14 = 177.3). Situação starts 1 after Valor mínimo ends (212.3). The last column
// ends at 254.3 + 24.3 = 278.6, exactly the right margin.
const Coluna kColunas[] = {
    {"BASE", "Base", "de cálculo", 67.3, 24, kValor},
    {"EMPENHADO", "Despesa", "empenhada", 91.3, 24, kValor},
    {"LIQUIDADO", "Despesa", "liquidada", 115.3, 24, kValor},
    {"PAGO", "Despesa", "paga", 139.3, 24, kValor},
    {"PERCENTUAL", "%", "atingido", 163.3, 14, "0.00 %"},
    {"PERCENTUAL_MINIMO", "%", "mínimo", 177.3, 11, "0 %"},
    {"MINIMO", "Valor", "mínimo", 188.3, 24, kValor},
    {"SITUACAO", "Situação", "", 213.3, 17, ""},
    {"FALTA", "Falta para", "o mínimo", 230.3, 24, kValor},
    {"MARGEM", "Margem acima", "do mínimo", 254.3, 24.3, kValor},
};

} // namespace

PaginaIndices::PaginaIndices(const QVector<PontoIndices> &pontos, const EntidadeImpressa &entidade,
                             const QString &sufixo)
{
    // With no points `fim` is an invalid date.
    const QDate fim = pontos.isEmpty() ? QDate() : pontos.last().data;
    // The full table holds every date's rows; the filter on DATA uses the same `dataDaTabela` text
    // as the table, so it keeps exactly the rows of `fim`.
    m_tabela = tabelaIndices(pontos).copia(QStringLiteral("DATA = '%1'").arg(dataDaTabela(fim)));
    m_relatorio.definePagina(Relatorio::Orientacao::Paisagem);
    // The table is attached before any band refers to its fields by name.
    m_relatorio.defineTabela(&m_tabela);
    montaCabecalho(entidade, fim);
    montaTabela();
    montaSumario(pontos);
    m_relatorio.rodapePagina().defineAltura(10.1);
    // The footer label is the title followed by the caller's suffix.
    layout::rodape(m_relatorio.rodapePagina(), kMargens,
                   kTitulo + QStringLiteral("  -  (Valores dos Quadros 5, 6 e 7") + sufixo, 2.1);
}

void PaginaIndices::gravaPdf(AlvoSaida &alvo)
{
    prepara().gravaPdf(alvo, kTitulo);
}

void PaginaIndices::montaCabecalho(const EntidadeImpressa &entidade, const QDate &fim)
{
    Banda &cab = m_relatorio.cabecalhoPagina();
    cab.defineAltura(29.1);
    // The entity region is drawn in the header and then filled from `entidade`; its period text is
    // replaced just below.
    const RegiaoEntidade regiao = layout::regiaoEntidade(cab, kMargens, QString());
    regiao.preenche(entidade);
    // The period always starts on 1 January of `fim`'s year.
    regiao.ppPeriodo->defineTexto(QStringLiteral("Período: %1  até  %2")
                                      .arg(brasil::data(QDate(fim.year(), 1, 1)), brasil::data(fim)));
    // Rules at 22.5 and 28.6 frame the title and the unit inside the 29.1 header.
    layout::regra(cab, 22.5, kMargens);
    layout::titulo(cab, 23.5, kMargens, kTitulo, 11);
    layout::unidade(cab, 23.8, kMargens.direita);
    layout::regra(cab, 28.6, kMargens);
}

void PaginaIndices::montaTabela()
{
    Banda &titulos = m_relatorio.titulo();
    titulos.defineAltura(9.6);
    // The "Índice" caption sits at 2.2, between the two caption lines (0.8 and 4.4) of the number
    // columns.
    titulos.rotulo(QRectF(kMargens.esquerda, 2.2, 60, 3.6), QStringLiteral("Índice"), kCaption);
    for (const Coluna &c : kColunas) {
        // Captions go through `fromUtf8` because several contain accented letters; the field names
        // below are plain ASCII and use `fromLatin1`.
        titulos.rotulo(QRectF(c.esquerda, 0.8, c.largura, 3.6), QString::fromUtf8(c.linha1), kCaption,
                       Alinhamento::Direita);
        titulos.rotulo(QRectF(c.esquerda, 4.4, c.largura, 3.6), QString::fromUtf8(c.linha2), kCaption,
                       Alinhamento::Direita);
    }
    layout::regra(titulos, 8.9, kMargens);

    // Two lines per index: its figures, then where they come from and the note without a verdict.
    Banda &det = m_relatorio.detalhe();
    det.defineAltura(8.4);
    // The index name is 61 wide, ending at 66.3, just before the first number column at 67.3.
    det.campo(QRectF(kMargens.esquerda, 0.8, 61, 3.6), QStringLiteral("INDICE"), kTexto);
    for (const Coluna &c : kColunas)
        det.campo(QRectF(c.esquerda, 0.8, c.largura, 3.6), QString::fromLatin1(c.campo), kTexto, Alinhamento::Direita,
                  QString::fromLatin1(c.formato));
    // The second line puts ORIGEM in a 20-wide box and NOTA just 1 to its right, both in the small
    // note font.
    det.campo(QRectF(kMargens.esquerda, 4.5, 20, 3.2), QStringLiteral("ORIGEM"), kNota);
    det.campo(QRectF(kMargens.esquerda + 21, 4.5, 180, 3.2), QStringLiteral("NOTA"), kNota);
    // A separator under each index spans the full width between the margins.
    det.linha(kMargens.esquerda, 8.2, kMargens.direita - kMargens.esquerda, 0.3);
}

void PaginaIndices::montaSumario(const QVector<PontoIndices> &pontos)
{
    Banda &sumario = m_relatorio.sumario();
    sumario.rotulo(QRectF(kMargens.esquerda, 1.5, kMargens.direita - kMargens.esquerda, 3.2),
                   QStringLiteral("A situação compara a despesa empenhada com o valor mínimo; antes de 31/12 o "
                                  "exercício está em andamento. Os valores são os dos Quadros 5, 6 e 7 na mesma data."),
                   kNota);
    // With fewer than two points there is no trend to chart, so the summary is only the note, 6.0
    // high.
    if (pontos.size() < 2) {
        sumario.defineAltura(6.0);
        return;
    }
    sumario.rotulo(QRectF(kMargens.esquerda, 7.0, kMargens.direita - kMargens.esquerda, 4.2),
                   QStringLiteral("Evolução mensal: % atingido de cada índice"), kCaption.comPontos(9),
                   Alinhamento::Centro);
    // The chart is built from every point, not only from the filtered table.
    sumario.adiciona(std::make_unique<ItemGraficoIndices>(
        QRectF(kMargens.esquerda, 12.0, kMargens.direita - kMargens.esquerda, 78.0), GraficoTendencia::de(pontos)));
    // 91.0 covers the chart's top at 12.0 plus its 78.0 height, with 1.0 to spare.
    sumario.defineAltura(91.0);
}

} // namespace ensino
