#include "printouts/PassoAssinatura.h"

#include "suite/ArmazemXml.h"
#include "suite/CdsAssinatura.h"
#include "base/Funcoes.h"
#include "packets/PacoteXml.h"
#include "suite/RegistroAssinatura.h"
#include "printouts/InteracaoAssinatura.h"
#include "report/ItemRegiao.h"
#include "report/ItemRotulo.h"

namespace ensino {

namespace {

void avisa(const InteracaoAssinatura &interacao, const QString &texto)
{
    if (interacao.avisa)
        interacao.avisa(texto);
}

// The question asked when the entity (its code in decimal) has no signatures.
QString textoPerguntaAssinatura(const QString &codigo)
{
    return QStringLiteral("Relatório sem Assinatura definida para a Entidade: ") + QLatin1Char('"') + codigo
           + QStringLiteral("\" \r") + QStringLiteral("Deseja definir as assinaturas agora?") + QStringLiteral("\r\r")
           + QStringLiteral("Obs.: Caso escolha \"NÃO\" o relatório será apresentado sem as assinaturas.");
}

// Loads the signature set for a printout of the entity CodEMP. True when the blocks are bound to
// the set: `registro` then holds the entity's record, or nothing when the user chose to print
// without it. Raises ErroPacote when the stored set cannot be read.
bool VerificaAssinatura(fb::Conexao &conexao, const QString &CodEMP, std::optional<RegistroAssinatura> &registro,
                        const InteracaoAssinatura &interacao)
{
    registro.reset();
    ArmazemXml armazem(conexao, interacao.avisa);
    CdsAssinatura cds;
    cds.carrega(armazem);
    const bool pergunta = bool(interacao.perguntaDefinir);
    if (CodEMP.trimmed().isEmpty()) {
        if (!pergunta)
            avisa(interacao, QStringLiteral("O cadastro da entidade (CADCLI) não informa o código da empresa: o relatório sai sem "
                                 "as assinaturas."));
        return false;
    }
    const QString codigo = QString::number(ZerosEsquerda(CodEMP, 4).toLongLong());
    registro = cds.localiza(codigo);
    if (registro)
        return true;
    if (pergunta)
        return !interacao.perguntaDefinir(textoPerguntaAssinatura(codigo));
    avisa(interacao, QStringLiteral("A entidade %1 não tem assinaturas definidas (%2): o relatório sai sem as assinaturas. "
                         "Defina-as no programa, em \"Configurar Assinaturas\".")
              .arg(codigo, CdsAssinatura::NOME_XML_ASSINATURA()));
    return false;
}

} // namespace

void passoAssinatura(fb::Conexao &conexao, const QString &VEXA_EMPRESA, const std::array<BlocoAssinatura, 3> &blocos,
                     const InteracaoAssinatura &interacao)
{
    for (const BlocoAssinatura &b : blocos)
        if (b.regiao)
            b.regiao->defineVisivel(false);
    std::optional<RegistroAssinatura> registro;
    try {
        if (!VerificaAssinatura(conexao, VEXA_EMPRESA, registro, interacao) || !registro)
            return;
    } catch (const ErroPacote &e) {
        avisa(interacao, e.mensagem() + QStringLiteral("\nO relatório sai sem as assinaturas."));
        return;
    }
    for (int lado = 0; lado < 3; ++lado) {
        const BlocoAssinatura &b = blocos[lado];
        if (!b.regiao)
            continue;
        const LadoAssinatura &l = registro->lados[lado];
        b.regiao->defineVisivel(l.mostra);
        b.nome->defineTexto(l.nome);
        b.cargo->defineTexto(l.cargo);
        b.cpf->defineTexto(l.cpf);
    }
}

} // namespace ensino
