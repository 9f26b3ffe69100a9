/*
 * Resolves what a band sees through the group tree: the position in the pre-pass gives the table
 * row, and either the band's level or a named group's level picks which sum computed ahead is
 * read. Field reads go through tabela() and linha(), so a body without a table, or a position with
 * no row, gives NULL, 0 or no origin instead of reading the table.
 */
#include "report/Contexto.h"

#include "base/Erro.h"
#include "report/ArvoreGrupos.h"
#include "table/TabelaLinhas.h"

namespace ensino {

Contexto::Contexto(const ArvoreGrupos &arvore, int posicao, int nivelBanda, MedidorTexto &medidor, bool continuacao)
    : m_arvore(arvore), m_posicao(posicao), m_nivelBanda(nivelBanda), m_medidor(medidor), m_continuacao(continuacao)
{
}

const TabelaLinhas *Contexto::tabela() const
{
    return m_arvore.tabela();
}

int Contexto::linha() const
{
    return m_arvore.linha(m_posicao);
}

QVariant Contexto::valor(const QString &campo) const
{
    if (!tabela())
        return {};
    // The field is looked up before the row check, so an unknown field raises even when there is
    // no current row.
    const int indice = tabela()->campoObrigatorio(campo);
    return linha() < 0 ? QVariant() : tabela()->valor(linha(), indice);
}

QString Contexto::texto(const QString &campo) const
{
    return valor(campo).toString();
}

double Contexto::real(const QString &campo) const
{
    return valor(campo).toDouble();
}

int Contexto::nivelDaSoma(const QString &campo, const QString &campoGrupo) const
{
    if (campoGrupo.isEmpty())
        return m_nivelBanda;
    const int nivel = m_arvore.nivel(campoGrupo);
    // The tree gives a negative level when `campoGrupo` names none of the body's groups.
    if (nivel < 0)
        throw Erro(QStringLiteral("A soma de %1 pede o grupo %2, que não existe no relatório.").arg(campo, campoGrupo));
    return nivel;
}

double Contexto::soma(const QString &campo, const QString &campoGrupo) const
{
    // The group is resolved before the position check, so a misnamed group raises even where the
    // sum would just be 0.
    const int nivel = nivelDaSoma(campo, campoGrupo);
    if (m_posicao < 0)
        return 0;
    return m_arvore.soma(campo, nivel, m_posicao);
}

OrigemPtr Contexto::celula(const QString &campo) const
{
    if (!tabela() || linha() < 0)
        return nullptr;
    return tabela()->quantia(linha(), campo);
}

OrigemPtr Contexto::somaOrigem(const QString &campo, const QString &campoGrupo) const
{
    const int nivel = nivelDaSoma(campo, campoGrupo);
    if (m_posicao < 0)
        return nullptr;
    return m_arvore.somaOrigem(campo, nivel, m_posicao);
}

} // namespace ensino
