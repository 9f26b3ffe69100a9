/*
 * Builds the field lists of the application, revenue and two-column tables, and fills application
 * lines. somaAplicacao and diferencaAplicacao each produce a SomasAplicacao, and
 * acrescentaAplicacao appends one row from it, storing each amount rounded and its percentage of a
 * base. Each field list is a function-local static, built on its first call and returned by
 * reference, so a caller may keep the reference. diferencaAplicacao reads amounts that
 * acrescentaAplicacao has already stored, so the lines it subtracts must be appended before it
 * runs.
 */
#include "run/LinhasAplicacao.h"

#include "table/Arredonda.h"

namespace ensino {

namespace {

// Each amount field is followed by its _PER field, in the order DOTACAO, EMPENHADO, LIQUIDADO,
// PAGO. With comDotacao false the DOTACAO pair is skipped, which gives 6 fields instead of 8.
QVector<DefCampo> amounts(bool comDotacao)
{
    QVector<DefCampo> c;
    for (const char *v : {"DOTACAO", "EMPENHADO", "LIQUIDADO", "PAGO"}) {
        if (!comDotacao && QByteArray(v) == "DOTACAO")
            continue;
        c.append({QString::fromLatin1(v), TipoCampo::Real});
        c.append({QString::fromLatin1(v) + QStringLiteral("_PER"), TipoCampo::Real});
    }
    return c;
}

} // namespace

const QVector<DefCampo> &camposAplicacao()
{
    // Five identifying fields, then the eight amount fields: 13 in all.
    static const QVector<DefCampo> c = QVector<DefCampo>{
        {QStringLiteral("QUADRO"), TipoCampo::Inteiro},   {QStringLiteral("ORDEM"), TipoCampo::Inteiro},
        {QStringLiteral("GRUPO"), TipoCampo::Texto, 255}, {QStringLiteral("SUBGRUPO"), TipoCampo::Texto, 255},
        {QStringLiteral("TITULO"), TipoCampo::Texto, 255}} + amounts(true);
    return c;
}

const QVector<DefCampo> &camposAplicacaoSemDotacao()
{
    // Three identifying fields, without GRUPO and SUBGRUPO, then the six amount fields without
    // DOTACAO: 9 in all.
    static const QVector<DefCampo> c = QVector<DefCampo>{{QStringLiteral("QUADRO"), TipoCampo::Inteiro},
                                                         {QStringLiteral("ORDEM"), TipoCampo::Inteiro},
                                                         {QStringLiteral("TITULO"), TipoCampo::Texto, 255}}
        + amounts(false);
    return c;
}

const QVector<DefCampo> &camposReceitas()
{
    static const QVector<DefCampo> c = {
        {QStringLiteral("ORDEM"), TipoCampo::Inteiro},      {QStringLiteral("GRUPO"), TipoCampo::Texto, 80},
        {QStringLiteral("SUBGRUPO"), TipoCampo::Texto, 80}, {QStringLiteral("TITULO"), TipoCampo::Texto, 80},
        {QStringLiteral("VALOR1"), TipoCampo::Real},        {QStringLiteral("VALOR2"), TipoCampo::Real},
    };
    return c;
}

const QVector<DefCampo> &camposColunas()
{
    static const QVector<DefCampo> c = {
        {QStringLiteral("ORDEM"), TipoCampo::Inteiro},     {QStringLiteral("GRUPO"), TipoCampo::Texto, 80},
        {QStringLiteral("COLUNA1"), TipoCampo::Texto, 80}, {QStringLiteral("COLUNA2"), TipoCampo::Texto, 80},
        {QStringLiteral("VALOR1"), TipoCampo::Real},       {QStringLiteral("VALOR2"), TipoCampo::Real},
    };
    return c;
}

SomasAplicacao somaAplicacao(const TabelaLinhas &despesas, const QString &filtroDotacao, const QString &filtroExecucao)
{
    SomasAplicacao s;
    // An empty filter leaves dotacao empty, so acrescentaAplicacao writes neither DOTACAO nor
    // DOTACAO_PER. The appropriation is read from the ATUALIZADO column of the expenses but stored
    // as DOTACAO.
    if (!filtroDotacao.isEmpty())
        s.dotacao = despesas.somaValor(QStringLiteral("ATUALIZADO"), filtroDotacao);
    s.empenhado = despesas.somaValor(QStringLiteral("EMPENHADO"), filtroExecucao);
    s.liquidado = despesas.somaValor(QStringLiteral("LIQUIDADO"), filtroExecucao);
    s.pago = despesas.somaValor(QStringLiteral("PAGO"), filtroExecucao);
    return s;
}

SomasAplicacao diferencaAplicacao(const TabelaLinhas &linhas, const QString &mais, const QString &menos)
{
    // Each amount is the sum over `mais` minus the sum over `menos`, both taken from the same
    // column of linhas. For example, 500.00 admitted by mais and 120.50 admitted by menos give
    // 379.50.
    auto liquido = [&](const char *campo) {
        const QString c = QString::fromLatin1(campo);
        return linhas.somaValor(c, mais) - linhas.somaValor(c, menos);
    };
    // dotacao is std::nullopt, so a line built from a difference never gets DOTACAO or
    // DOTACAO_PER.
    return {std::nullopt, liquido("EMPENHADO"), liquido("LIQUIDADO"), liquido("PAGO")};
}

int acrescentaAplicacao(TabelaLinhas &tabela, const QList<std::pair<QString, QVariant>> &identificacao,
                        const SomasAplicacao &somas, const BasesAplicacao &bases)
{
    // The row is appended first. Its index r is the one every later write goes to, and the one
    // returned.
    const int r = tabela.acrescenta();
    for (const auto &[campo, valor] : identificacao)
        tabela.define(r, campo, valor);
    // The percentage is computed from the unrounded soma. For example, a soma of 1234.567 over a
    // base of 5000 stores 1234.57 and 24.69 (24.69134 rounded). With a base of 0 the _PER cell is
    // not written, so no division by zero happens.
    auto guarda = [&](const QString &campo, const Valor &soma, const Valor &base) {
        tabela.guarda(r, campo, Arredonda(2, soma));
        if (base.numero() != 0)
            tabela.guarda(r, campo + QStringLiteral("_PER"), Arredonda(2, soma / base * 100));
    };
    if (somas.dotacao)
        guarda(QStringLiteral("DOTACAO"), *somas.dotacao, bases.dotacao);
    guarda(QStringLiteral("EMPENHADO"), somas.empenhado, bases.execucao);
    guarda(QStringLiteral("LIQUIDADO"), somas.liquidado, bases.execucao);
    guarda(QStringLiteral("PAGO"), somas.pago, bases.execucao);
    return r;
}

// Passes the five fields of a LinhaAgrupada as the identification. This overload writes GRUPO and
// SUBGRUPO, which camposAplicacao has and camposAplicacaoSemDotacao lacks.
int acrescentaAplicacao(TabelaLinhas &tabela, const LinhaAgrupada &linha, const SomasAplicacao &somas,
                        const BasesAplicacao &bases)
{
    return acrescentaAplicacao(tabela,
                               {{QStringLiteral("QUADRO"), linha.quadro},
                                {QStringLiteral("ORDEM"), linha.ordem},
                                {QStringLiteral("GRUPO"), linha.grupo},
                                {QStringLiteral("SUBGRUPO"), linha.subgrupo},
                                {QStringLiteral("TITULO"), linha.titulo}},
                               somas, bases);
}

} // namespace ensino
