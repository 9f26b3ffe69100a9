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

void avisa(const QString &texto)
{
    if (interacaoAssinatura().avisa)
        interacaoAssinatura().avisa(texto);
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
bool VerificaAssinatura(fb::Conexao &conexao, const QString &CodEMP, std::optional<RegistroAssinatura> &registro)
{
    registro.reset();
    ArmazemXml armazem(conexao, interacaoAssinatura().avisa);
    CdsAssinatura cds;
    cds.carrega(armazem);
    const bool pergunta = bool(interacaoAssinatura().perguntaDefinir);
    if (CodEMP.trimmed().isEmpty()) {
        if (!pergunta)
            avisa(QStringLiteral("O cadastro da entidade (CADCLI) não informa o código da empresa: o relatório sai sem "
                                 "as assinaturas."));
        return false;
    }
    const QString codigo = QString::number(ZerosEsquerda(CodEMP, 4).toLongLong());
    registro = cds.localiza(codigo);
    if (registro)
        return true;
    if (pergunta)
        return !interacaoAssinatura().perguntaDefinir(textoPerguntaAssinatura(codigo));
    avisa(QStringLiteral("A entidade %1 não tem assinaturas definidas (%2): o relatório sai sem as assinaturas. "
                         "Defina-as no programa, em \"Configurar Assinaturas\".")
              .arg(codigo, CdsAssinatura::NOME_XML_ASSINATURA()));
    return false;
}

} // namespace

void passoAssinatura(fb::Conexao &conexao, const QString &VEXA_EMPRESA, const std::array<BlocoAssinatura, 3> &blocos)
{
    for (const BlocoAssinatura &b : blocos)
        if (b.regiao)
            b.regiao->defineVisivel(false);
    std::optional<RegistroAssinatura> registro;
    try {
        if (!VerificaAssinatura(conexao, VEXA_EMPRESA, registro) || !registro)
            return;
    } catch (const ErroPacote &e) {
        avisa(e.mensagem() + QStringLiteral("\nO relatório sai sem as assinaturas."));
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
