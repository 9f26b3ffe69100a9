/*
 * Reads the rows of a SELECT and cleans up after them. A Consulta owns an EstadoCursor holding the
 * cursor or a single-row result, the output buffer, the statement, the transaction opened for this
 * query alone (`propria`) and the row count for the observer. proxima decodes each row with
 * Saida::le. When the rows run out, on fecha and on destruction, EstadoCursor::fecha closes the
 * cursor, frees the statement, reports to the observer and commits `propria`.
 */
#include "firebird/FbConsulta.h"

#include "base/Erro.h"
#include "firebird/FbInterno.h"
#include "firebird/FbVigia.h"

using namespace Firebird;

namespace ensino::fb {

EstadoCursor::~EstadoCursor()
{
    try {
        fecha();
    } catch (...) {
        // closing a finished read cannot lose data; nothing to report from a destructor
    }
}

void EstadoCursor::fecha()
{
    const ChamadaVigiada chamada(*conexao);
    if (cursor) {
        Status st;
        try {
            cursor->close(&st);
        } catch (const FbException &) {
            // When close fails, release drops the local handle so it does not leak.
            cursor->release();
        }
        cursor = nullptr;
    }
    liberaComando(comando);
    // The flag keeps the observer to one report, though fecha runs again from proxima,
    // Consulta::fecha and the destructor.
    if (!relatado) {
        relatado = true;
        conexao->relata(sql, relogio, lidas);
    }
    // `propria` is null when the query runs inside the connection's explicit transaction, and then
    // nothing is committed here.
    confirmaTransacao(propria);
}

Consulta::Consulta() = default;
Consulta::Consulta(std::unique_ptr<EstadoCursor> estado) : m_estado(std::move(estado)) {}
Consulta::Consulta(Consulta &&) noexcept = default;
Consulta &Consulta::operator=(Consulta &&) noexcept = default;
Consulta::~Consulta() = default;

bool Consulta::proxima()
{
    if (!m_estado)
        return false;
    EstadoCursor &e = *m_estado;
    const ChamadaVigiada chamada(*e.conexao);
    // Blobs in the row are read in the explicit transaction when there is one, else in the query's
    // own.
    ITransaction *t = e.conexao->transacao ? e.conexao->transacao : e.propria;
    // A single-row result has no cursor: the first call decodes the buffer, the second closes and
    // returns false.
    if (e.linhaUnica) {
        if (e.entregue) {
            e.fecha();
            return false;
        }
        e.entregue = true;
        try {
            e.linha = e.saida.le(*e.conexao, t);
        } catch (const FbException &ex) {
            lancaErro(ex, e.sql);
        }
        ++e.lidas;
        return true;
    }
    if (!e.cursor)
        return false;
    Status st;
    try {
        // Any result other than RESULT_OK, such as RESULT_NO_DATA after the last row, ends the
        // read and closes.
        if (e.cursor->fetchNext(&st, e.saida.buffer.data()) != IStatus::RESULT_OK) {
            e.fecha();
            return false;
        }
        e.linha = e.saida.le(*e.conexao, t);
        ++e.lidas;
    } catch (const FbException &ex) {
        lancaErro(ex, e.sql);
    }
    return true;
}

void Consulta::fecha()
{
    if (m_estado)
        m_estado->fecha();
}

bool Consulta::aberta() const
{
    return m_estado && (m_estado->cursor || (m_estado->linhaUnica && !m_estado->entregue));
}

const QStringList &Consulta::colunas() const
{
    static const QStringList vazia;
    return m_estado ? m_estado->saida.colunas : vazia;
}

int Consulta::coluna(const QString &nome) const
{
    const QStringList &c = colunas();
    for (int i = 0; i < c.size(); ++i)
        if (c[i].compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    throw Erro(QStringLiteral("Campo \"%1\" não encontrado na consulta.").arg(nome));
}

QVariant Consulta::valor(int c) const
{
    // No state or an index out of range gives an invalid QVariant, which nulo reads as NULL.
    if (!m_estado || c < 0 || c >= m_estado->linha.size())
        return {};
    return m_estado->linha[c];
}

QVariant Consulta::valor(const QString &c) const
{
    return valor(coluna(c));
}

QDate Consulta::data(const QString &c) const
{
    const QVariant v = valor(c);
    // A TIMESTAMP read through data loses its time of day.
    return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
}

} // namespace ensino::fb
