/*
 * Fills the reference tables the journal joins to from the demo catalogues, with one prepared
 * insert per table executed row by row on the given connection. gravaTabelasReferencia writes
 * revenues, classifications, budget lines with their commitments, and bank accounts, in that
 * order; the year is used only to date the commitments.
 */
#include "db/demo/TabelasReferencia.h"

#include "db/demo/CatalogoContas.h"
#include "db/demo/CatalogoDespesas.h"
#include "db/demo/CatalogoReceitas.h"
#include "db/demo/Classificacoes.h"
#include "firebird/FbComando.h"
#include "firebird/FbConexao.h"

#include <QSet>

namespace ensino::db::demo {

namespace {

QVariant textoOuNulo(const QString &s)
{
    // An empty text is stored as SQL NULL rather than as an empty string.
    return s.isEmpty() ? QVariant() : QVariant(s);
}

// CODRENUMERO starts as the journal code followed by "0000", the key the statements join on.
void gravaReceitas(fb::Conexao &c)
{
    fb::Comando insere = c.prepara(QStringLiteral("INSERT INTO RECTAB (CODRE, CODRENUMERO, NOMRE) VALUES (?, ?, ?)"));
    // receitas() may list a code more than once; only its first occurrence and name are inserted,
    // so RECTAB gets one row per code.
    QSet<QString> gravados;
    for (const Receita &r : receitas()) {
        if (gravados.contains(r.codigo))
            continue;
        gravados.insert(r.codigo);
        // CODRE receives the formatted code, and CODRENUMERO receives the raw code with "0000"
        // appended.
        insere.executa({codigoFormatado(r.codigo), r.codigo + QStringLiteral("0000"), r.nome});
    }
}

void gravaClassificacoes(fb::Conexao &c)
{
    fb::Comando fonte = c.prepara(QStringLiteral("INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES (?, ?)"));
    for (const CodigoNome &f : gruposFonte())
        fonte.executa({f.codigo, f.nome});
    fb::Comando vinculo =
        c.prepara(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES (?, ?, ?)"));
    for (const Vinculo &v : vinculos())
        vinculo.executa({v.grupo, v.codigo, v.nome});
    fb::Comando categoria = c.prepara(QStringLiteral("INSERT INTO TABCATEC (CATEC, NOME) VALUES (?, ?)"));
    for (const CodigoNome &t : categoriasEconomicas())
        categoria.executa({t.codigo, t.nome});
    fb::Comando subfuncao = c.prepara(QStringLiteral("INSERT INTO TABSUBFUNCAO (SUBFUNCAO, NOME) VALUES (?, ?)"));
    for (const CodigoNome &s : subfuncoes())
        subfuncao.executa({s.codigo, s.nome});
}

// Half of the year's commitments keep their own category; the others take the budget line's.
void gravaDespesas(fb::Conexao &c, int ano)
{
    fb::Comando ficha = c.prepara(QStringLiteral(
        "INSERT INTO DESDIS (FICHA, UG, FUNCAO, SUBFUNCAO, CATEC, MODALIDADE, FONGRUPO, VINGRUPO, VINCODIGO) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    fb::Comando empenho = c.prepara(QStringLiteral(
        "INSERT INTO DESPES (PKEMP, FICHA, NUMERO, DATA, CATEC, CATEC_ANT, CFPRO_ANT, CREDOR) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    // Commitment numbers run from 1, one commitment per budget line in fichas() order.
    int numero = 0;
    for (const Ficha &f : fichas()) {
        ficha.executa({f.ficha, f.ug, f.funcao, f.subfuncao, f.catec, f.modalidade(), f.fongrupo, f.vingrupo,
                       f.vincodigo});
        // Each commitment is dated 2 January; even line numbers write the line's category into
        // CATEC and odd ones leave it NULL, which is the half the comment above speaks of.
        empenho.executa({f.pkemp(), f.ficha, ++numero, QDate(ano, 1, 2), f.ficha % 2 == 0 ? QVariant(f.catec) : QVariant(),
                         QVariant(), QVariant(), credorDaCategoria(f.catec)});
    }
    // Carried-over commitments have no budget line, use the last three digits of their key as
    // their number, are dated 20 November of the previous year and keep their former category and
    // programme.
    for (const RestoAPagar &r : restosAPagar())
        empenho.executa({r.pkemp, QVariant(), r.pkemp % 1000, QDate(ano - 1, 11, 20), QVariant(), r.catecAnterior,
                         r.programaAnterior, r.credor});
}

void gravaContas(fb::Conexao &c)
{
    fb::Comando insere = c.prepara(QStringLiteral(
        "INSERT INTO DESCON (CONTA, NOME, CONTA_XML, DV_CONTA_XML, VINGRUPO, VINCODIGO, BANCO, AGENCIA, RECUR) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const ContaBancaria &b : contasBancarias())
        insere.executa({b.conta, b.nome, textoOuNulo(b.contaXml), textoOuNulo(b.dvContaXml), b.vingrupo, b.vincodigo,
                        textoOuNulo(b.banco), textoOuNulo(b.agencia), b.recur});
}

} // namespace

void gravaTabelasReferencia(fb::Conexao &conexao, int ano)
{
    gravaReceitas(conexao);
    gravaClassificacoes(conexao);
    gravaDespesas(conexao, ano);
    gravaContas(conexao);
}

} // namespace ensino::db::demo
