#include "report/Contexto.h"

#include "host/Erro.h"
#include "report/ArvoreGrupos.h"
#include "run/TabelaLinhas.h"

namespace ensino {

Contexto::Contexto(const ArvoreGrupos &arvore, int posicao, int nivelBanda, MedidorTexto &medidor)
    : m_arvore(arvore), m_posicao(posicao), m_nivelBanda(nivelBanda), m_medidor(medidor)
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

double Contexto::soma(const QString &campo, const QString &campoGrupo) const
{
    int nivel = m_nivelBanda;
    if (!campoGrupo.isEmpty()) {
        nivel = m_arvore.nivel(campoGrupo);
        if (nivel < 0)
            throw Erro(QStringLiteral("A soma de %1 pede o grupo %2, que não existe no relatório.")
                           .arg(campo, campoGrupo));
    }
    if (m_posicao < 0)
        return 0;
    return m_arvore.soma(campo, nivel, m_posicao);
}

} // namespace ensino
