/*
 * Implements the data set's field lookup and row access. Each access by field name first resolves
 * the name with a case-insensitive linear search over the fields, then indexes that row's value
 * vector. garanteCampo and acrescenta keep every row exactly as long as the field list.
 */
#include "packets/PacoteDados.h"

#include "base/Erro.h"

namespace ensino {

int PacoteDados::indiceCampo(const QString &nome) const
{
    for (int i = 0; i < m_campos.size(); ++i)
        if (m_campos[i].nome.compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int PacoteDados::garanteCampo(const CampoPacote &campo)
{
    // A duplicate name returns the existing index unchanged, even when the new description differs
    // in type or width.
    const int existente = indiceCampo(campo.nome);
    if (existente >= 0)
        return existente;
    m_campos.append(campo);
    // Every existing row grows by one NULL cell, so all rows keep the same length as the field
    // list.
    for (QVector<QVariant> &linha : m_linhas)
        linha.append(QVariant());
    return int(m_campos.size()) - 1;
}

int PacoteDados::acrescenta()
{
    m_linhas.append(QVector<QVariant>(m_campos.size()));
    return int(m_linhas.size()) - 1;
}

QVariant PacoteDados::valor(int linha, const QString &campo) const
{
    const int c = indiceCampo(campo);
    return c < 0 ? QVariant() : m_linhas[linha][c];
}

void PacoteDados::define(int linha, const QString &campo, const QVariant &valor)
{
    const int c = indiceCampo(campo);
    if (c < 0)
        throw Erro(QStringLiteral("O conjunto de dados não tem o campo %1.").arg(campo));
    m_linhas[linha][c] = valor;
}

int PacoteDados::localiza(const QString &campo, const QString &texto) const
{
    const int c = indiceCampo(campo);
    if (c < 0)
        return -1;
    for (int i = 0; i < m_linhas.size(); ++i) {
        const QVariant &v = m_linhas[i][c];
        // A NULL (invalid) value never matches, not even an empty text: localiza(campo, "") finds
        // only rows that hold "".
        if (v.isValid() && v.toString() == texto)
            return i;
    }
    return -1;
}

} // namespace ensino
