/*
 * Maps each Lancamento onto the 20 placeholders of one prepared INSERT, reusing a single parameter
 * list, and commits in batches: grava opens a write transaction when none is open, and confirma
 * commits it and restarts the batch count.
 */
#include "db/demo/GravadorDiario.h"

#include "firebird/FbConexao.h"
#include "firebird/FbDecimal.h"

namespace ensino::db::demo {

namespace {

const QString insercao = QStringLiteral(
    "INSERT INTO CONDIA_TCE (ID, DATAE, IE, UG, BALCO, DEBIT, CREDI, CODRE, CONTA, CONTA_XML, DVCONTA_XML, "
    "FONGRUPO, VINGRUPO, VINCODIGO, CDCATEC, CDFUNCAO, CDSUBFUNCAO, FICHA_DES, PKEMP, HISTORICO) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");

// Empty text and zero integers become NULL, so a ficha or pkemp of 0 is stored as NULL, never as
// 0.
QVariant textoOuNulo(const QString &s)
{
    return s.isEmpty() ? QVariant() : QVariant(s);
}

QVariant inteiroOuNulo(int i)
{
    return i == 0 ? QVariant() : QVariant(i);
}

QVariant centavos(qint64 valor)
{
    return QVariant::fromValue(fb::Decimal{valor, 2});
}

} // namespace

GravadorDiario::GravadorDiario(fb::Conexao &conexao, int lote)
    : m_conexao(conexao), m_insert(conexao.prepara(insercao)), m_lote(lote)
{
    // One slot per placeholder; grava overwrites all 20 for every row.
    m_parametros.resize(20);
}

void GravadorDiario::grava(const Lancamento &l)
{
    if (!m_transacao)
        m_transacao.emplace(m_conexao);
    QVariantList &p = m_parametros;
    // Pre-increment numbers the IDs from 1, and the count keeps growing across batches.
    p[0] = ++m_id;
    p[1] = l.data;
    p[2] = l.ie;
    p[3] = l.ug;
    p[4] = l.balco;
    p[5] = centavos(l.debito);
    p[6] = centavos(l.credito);
    p[7] = textoOuNulo(l.codre);
    p[8] = textoOuNulo(l.conta);
    p[9] = textoOuNulo(l.contaXml);
    // The check digit goes with the account code, also when it is blank.
    p[10] = l.contaXml.isEmpty() ? QVariant() : QVariant(l.dvContaXml);
    p[11] = textoOuNulo(l.fongrupo);
    p[12] = textoOuNulo(l.vingrupo);
    p[13] = textoOuNulo(l.vincodigo);
    p[14] = textoOuNulo(l.catec);
    p[15] = textoOuNulo(l.funcao);
    p[16] = textoOuNulo(l.subfuncao);
    p[17] = inteiroOuNulo(l.ficha);
    p[18] = inteiroOuNulo(l.pkemp);
    p[19] = textoOuNulo(l.historico);
    m_insert.executa(p);
    // With lote 50000 the 50000th row commits the batch; the next call opens a new transaction.
    if (++m_noLote >= m_lote)
        confirma();
}

void GravadorDiario::confirma()
{
    if (m_transacao) {
        m_transacao->confirma();
        m_transacao.reset();
    }
    m_noLote = 0;
}

} // namespace ensino::db::demo
