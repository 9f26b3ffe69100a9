#pragma once
// A small layout over a small table, shared by the report engine's tests.
//
// Table TESTE (print order SECAO;GRUPO;ORDEM), 13 rows "Linha 01" ... "Linha 13":
//   section A: group G1 (rows 01-05, sum 600.254), group G2 (rows 06-11, sum 16234.56)
//   section B: group G3 (rows 12-13, sum -2234.56)
// Layout (A4 portrait, margins 10 mm, values at 150 mm from the paper's left edge):
//   page header 20 mm (title, unit label, rule), page footer 10 mm ("Página n de m");
//   group SECAO: header 10 mm with its caption set by a handler and the section's sum, new
//     page per section, header repeated on following pages;
//   group GRUPO: header 8 mm with the group's sum, footer 6 mm "Total do grupo" and the sum,
//     kept together on request;
//   detail 20 mm: a grey band switched on and off by the detail handler (zebra), TITULO,
//     VALOR; the handler prints negative lines in bold;
//   summary 10 mm: "TOTAL GERAL" and the sum over the table.
// The page body runs from 30 to 277 mm; the footer from 277 mm.
#include "report/ItemCampo.h"
#include "report/ItemRetangulo.h"
#include "report/ItemRotulo.h"
#include "report/Relatorio.h"
#include "report/Contexto.h"
#include "table/TabelaLinhas.h"

#include <QVector>

namespace ensino::teste {

inline const QString kFormato = QStringLiteral("#,0.00;-#,0.00");

struct LinhaTeste {
    QString secao;
    QString grupo;
    int ordem;
    QVariant valor;
};

inline QVector<LinhaTeste> linhasPadrao()
{
    return {
        {"B", "G3", 13, -1000.0}, // inserted out of order: the index gives the print order
        {"A", "G1", 1, 1234.56},  {"A", "G1", 2, -1234.56}, {"A", "G1", 3, 500.0},
        {"A", "G1", 4, 0.004},    {"A", "G1", 5, 100.25},   {"A", "G2", 6, 1234.56},
        {"A", "G2", 7, 1000.0},   {"A", "G2", 8, 2000.0},   {"A", "G2", 9, 3000.0},
        {"A", "G2", 10, 4000.0},  {"A", "G2", 11, 5000.0},  {"B", "G3", 12, -1234.56},
    };
}

inline void preencheTabela(TabelaLinhas &tabela, const QVector<LinhaTeste> &linhas)
{
    tabela.defineCampo(QStringLiteral("SECAO"), TipoCampo::Texto, 10);
    tabela.defineCampo(QStringLiteral("GRUPO"), TipoCampo::Texto, 10);
    tabela.defineCampo(QStringLiteral("ORDEM"), TipoCampo::Inteiro);
    tabela.defineCampo(QStringLiteral("TITULO"), TipoCampo::Texto, 60);
    tabela.defineCampo(QStringLiteral("VALOR"), TipoCampo::Real);
    tabela.criaTabela();
    for (const LinhaTeste &l : linhas) {
        const int i = tabela.acrescenta();
        tabela.define(i, QStringLiteral("SECAO"), l.secao);
        tabela.define(i, QStringLiteral("GRUPO"), l.grupo);
        tabela.define(i, QStringLiteral("ORDEM"), l.ordem);
        tabela.define(i, QStringLiteral("TITULO"), QStringLiteral("Linha %1").arg(l.ordem, 2, 10, QLatin1Char('0')));
        tabela.define(i, QStringLiteral("VALOR"), l.valor);
    }
    tabela.defineIndice(QStringLiteral("SECAO;GRUPO;ORDEM"));
}

struct LayoutTeste {
    TabelaLinhas tabela{QStringLiteral("TESTE")};
    Relatorio relatorio;
    ItemRotulo *unidade = nullptr;
    ItemRetangulo *zebra = nullptr;

    explicit LayoutTeste(const QVector<LinhaTeste> &linhas = linhasPadrao(), bool manterJunto = false)
    {
        preencheTabela(tabela, linhas);
        const Fonte roman{QStringLiteral("Roman 20cpi"), 8};
        const Fonte negrito = roman.comNegrito();
        const QRectF coluna(140, 1, 50, 5);

        relatorio.definePagina(Relatorio::Orientacao::Retrato, QMarginsF(10, 10, 10, 10));
        relatorio.defineTabela(&tabela);

        Banda &cabecalho = relatorio.cabecalhoPagina();
        cabecalho.defineAltura(20);
        cabecalho.rotulo({0, 2, 190, 6}, QStringLiteral("Relatório de teste"), negrito.comPontos(11), Alinhamento::Centro);
        unidade = cabecalho.rotulo({150, 10, 40, 5}, QStringLiteral("R$ 1"), roman, Alinhamento::Direita);
        cabecalho.linha(0, 18, 190);
        relatorio.antesDeGerar([this] { unidade->defineTexto(QStringLiteral("R$ 1000")); });

        Banda &rodape = relatorio.rodapePagina();
        rodape.defineAltura(10);
        rodape.linha(0, 1, 190);
        rodape.paginaDeTotal({140, 3, 50, 5}, roman);

        Grupo &secao = relatorio.adicionaGrupo(QStringLiteral("SECAO"));
        secao.defineNovaPagina(true);
        secao.defineRepeteCabecalho(true);
        secao.cabecalho().defineAltura(10);
        ItemRotulo *nomeSecao = secao.cabecalho().rotulo({0, 2, 60, 5}, QString(), negrito);
        secao.cabecalho().soma(coluna.translated(0, 1), QStringLiteral("VALOR"), negrito, Alinhamento::Direita, kFormato);
        secao.cabecalho().antesDeImprimir([nomeSecao](const Contexto &c) {
            nomeSecao->defineTexto(QStringLiteral("Seção ") + c.texto(QStringLiteral("SECAO")));
        });

        Grupo &grupo = relatorio.adicionaGrupo(QStringLiteral("GRUPO"));
        grupo.defineManterJunto(manterJunto);
        grupo.cabecalho().defineAltura(8);
        grupo.cabecalho().campo({5, 1, 60, 5}, QStringLiteral("GRUPO"), negrito);
        grupo.cabecalho().soma(coluna, QStringLiteral("VALOR"), negrito, Alinhamento::Direita, kFormato);
        grupo.rodape().defineAltura(6);
        grupo.rodape().rotulo({5, 1, 60, 5}, QStringLiteral("Total do grupo"), roman);
        grupo.rodape().soma(coluna, QStringLiteral("VALOR"), roman, Alinhamento::Direita, kFormato);

        Banda &detalhe = relatorio.detalhe();
        detalhe.defineAltura(20);
        zebra = detalhe.retangulo({0, 0, 190, 20}, QColor(0xE9, 0xE9, 0xE9));
        ItemCampo *titulo = detalhe.campo({10, 1, 100, 5}, QStringLiteral("TITULO"), roman);
        ItemCampo *valor = detalhe.campo(coluna, QStringLiteral("VALOR"), roman, Alinhamento::Direita, kFormato);
        detalhe.antesDeImprimir([this, titulo, valor](const Contexto &c) {
            zebra->defineVisivel(!zebra->visivel());
            const bool negativo = c.real(QStringLiteral("VALOR")) < 0;
            titulo->defineNegrito(negativo);
            valor->defineNegrito(negativo);
        });

        Banda &sumario = relatorio.sumario();
        sumario.defineAltura(10);
        sumario.rotulo({5, 2, 60, 5}, QStringLiteral("TOTAL GERAL"), negrito);
        sumario.soma(coluna.translated(0, 1), QStringLiteral("VALOR"), negrito, Alinhamento::Direita, kFormato);
    }
};

} // namespace ensino::teste
