/*
 * Turns a Firebird status vector into a cause and Portuguese sentences for the user. codigosDe
 * walks the vector once into a Codigos, the gds codes plus the first system error number, and
 * every function then tests codes in a fixed order where the first match wins. causaErro and
 * erroSistema supply the cause and system number kept in ErroBanco; fraseConexao words a failed
 * open from a cause, listing what processosComArquivo returns when the file is in use;
 * fraseOperacao picks the sentence placed before the engine's text.
 */
#include "firebird/FbDiagnostico.h"

#include "files/ArquivoPrivado.h"
#include "files/ProcessosComArquivo.h"

#include <firebird/Interface.h>

#include <QList>

#include <cerrno>

namespace ensino::fb {

namespace {

struct Codigos {
    // The gds codes in the order they appear in the vector.
    QList<intptr_t> gds;
    int sistema = 0; // the first system error number

    // True when any one of the given codes appears.
    bool tem(std::initializer_list<intptr_t> codigos) const
    {
        for (intptr_t c : codigos)
            if (gds.contains(c))
                return true;
        return false;
    }
};

// A server reports the system error as text (the server's own, in English).
int erroDoTexto(const char *texto)
{
    // Only these three exact texts are recognized; any other gives 0, so a later isc_arg_unix
    // entry can still set the number.
    const QByteArray t(texto);
    if (t == "No such file or directory")
        return ENOENT;
    if (t == "Permission denied")
        return EACCES;
    if (t == "Is a directory")
        return EISDIR;
    return 0;
}

Codigos codigosDe(const intptr_t *s)
{
    Codigos c;
    // Each entry is a type tag followed by its arguments; the walk stops at isc_arg_end, and a
    // null vector yields an empty Codigos.
    while (s && *s != isc_arg_end) {
        const intptr_t tipo = *s++;
        switch (tipo) {
        case isc_arg_gds:
            c.gds << *s++;
            break;
        case isc_arg_unix:
            // Only the first system error is kept, but the argument slot is consumed either way so
            // the walk stays aligned.
            if (c.sistema == 0)
                c.sistema = int(*s);
            ++s;
            break;
        case isc_arg_interpreted:
            if (c.sistema == 0)
                c.sistema = erroDoTexto(reinterpret_cast<const char *>(*s));
            ++s;
            break;
        case isc_arg_cstring:
            // A counted string takes two slots, its length and its pointer.
            s += 2;
            break;
        default:
            // Every other tag is taken to carry exactly one argument.
            ++s;
            break;
        }
    }
    return c;
}

bool danificado(const Codigos &c)
{
    // EISDIR means a directory was given as the database. A bare isc_io_error is not enough here:
    // it must come with a read error or isc_random.
    return c.sistema == EISDIR || c.tem({isc_bad_db_format, isc_wrong_ods, isc_badodsver, isc_db_corrupt})
        || (c.tem({isc_io_error}) && c.tem({isc_io_read_err, isc_random}));
}

QString programasQueUsam(const QString &banco)
{
    const QStringList quem = processosComArquivo(banco);
    // An empty list adds nothing; otherwise the entries go in parentheses, joined by commas, after
    // "outro programa".
    return quem.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(quem.join(QStringLiteral(", ")));
}

} // namespace

CausaErroBanco causaErro(const intptr_t *status)
{
    const Codigos c = codigosDe(status);
    // Order matters: a vector with isc_already_opened and a system error reports EmUso, and the
    // login and network codes also win over any system number.
    if (c.tem({isc_already_opened}))
        return CausaErroBanco::EmUso;
    if (c.tem({isc_login}))
        return CausaErroBanco::AcessoRecusado;
    if (c.tem({isc_network_error}))
        return CausaErroBanco::ServidorInacessivel;
    if (c.sistema == ENOENT)
        return CausaErroBanco::ArquivoAusente;
    // EPERM never comes from erroDoTexto, so it can only arrive as an isc_arg_unix number.
    if (c.sistema == EACCES || c.sistema == EPERM)
        return CausaErroBanco::SemPermissao;
    if (danificado(c))
        return CausaErroBanco::Danificado;
    return CausaErroBanco::Outra;
}

int erroSistema(const intptr_t *status)
{
    return codigosDe(status).sistema;
}

QString fraseConexao(CausaErroBanco causa, const QString &banco, const QString &usuario, int segundos)
{
    switch (causa) {
    case CausaErroBanco::EmUso:
        return QStringLiteral("O banco de dados \"%1\" está em uso por outro programa%2. Sem servidor, o Firebird abre "
                              "o arquivo em um único programa por vez: para usá-lo em mais de um programa ao mesmo "
                              "tempo, acesse-o pelo servidor Firebird, na forma \"host:caminho\" (chave Servidor da "
                              "seção VEXA do VEXA.INI).")
            .arg(banco, programasQueUsam(banco));
    case CausaErroBanco::ArquivoAusente:
        return QStringLiteral("O arquivo do banco de dados \"%1\" não existe.").arg(banco);
    case CausaErroBanco::Danificado:
        return QStringLiteral("O arquivo \"%1\" não é um banco de dados Firebird ou está danificado.").arg(banco);
    case CausaErroBanco::AcessoRecusado:
        return QStringLiteral("O banco de dados \"%1\" recusou o acesso: o usuário %2 ou a senha não conferem (a senha "
                              "é a chave Senha da seção [banco] de \"%3\").")
            .arg(banco, usuario, caminhoArquivoPrivado());
    case CausaErroBanco::SemPermissao:
        return QStringLiteral("Sem permissão para abrir o arquivo do banco de dados \"%1\".").arg(banco);
    case CausaErroBanco::ServidorInacessivel:
        return QStringLiteral("O servidor Firebird de \"%1\" não respondeu: verifique se ele está em execução e se a "
                              "máquina é alcançável pela rede.")
            .arg(banco);
    // causaErro never returns SemResposta; this cause comes from the caller, with `segundos` as
    // the limit that was exceeded.
    case CausaErroBanco::SemResposta:
        return QStringLiteral("O servidor Firebird de \"%1\" parou de responder: a conexão ficou %2 s sem resposta e "
                              "foi abandonada (chave TEMPO_LIMITE da seção ENSINOCORVEX do VEXA.INI).")
            .arg(banco)
            .arg(segundos);
    case CausaErroBanco::Outra:
        break;
    }
    return {};
}

QString fraseOperacao(const intptr_t *status)
{
    const Codigos c = codigosDe(status);
    // First match wins: missing objects, then conflicts, then a lost connection, then damage,
    // privileges, read-only, bad values and key violations.
    if (c.tem({isc_dsql_relation_err, isc_dsql_field_err, isc_dsql_procedure_err}))
        return QStringLiteral("O banco de dados não tem uma tabela, coluna ou procedimento de que o módulo precisa "
                              "(ele pode ser de outra versão do sistema).");
    if (c.tem({isc_lock_conflict, isc_deadlock, isc_update_conflict}))
        return QStringLiteral("Outro usuário está alterando os mesmos registros; tente de novo em instantes.");
    if (c.tem({isc_network_error, isc_conn_lost, isc_att_shutdown, isc_shutdown}))
        return QStringLiteral("A conexão com o banco de dados foi perdida.");
    // Unlike danificado, a lone isc_io_error suffices here, as does an internal engine failure.
    if (danificado(c) || c.tem({isc_io_error, isc_bug_check}))
        return QStringLiteral("O arquivo do banco de dados não pôde ser lido ou gravado: ele pode estar danificado.");
    if (c.tem({isc_no_priv}))
        return QStringLiteral("O usuário do banco de dados não tem permissão para esta operação.");
    if (c.tem({isc_read_only_database}))
        return QStringLiteral("O banco de dados está aberto só para leitura.");
    if (c.tem({isc_string_truncation, isc_arith_except, isc_convert_error}))
        return QStringLiteral("Um valor não coube no campo do banco de dados ou não pôde ser convertido.");
    if (c.tem({isc_no_dup, isc_unique_key_violation, isc_foreign_key}))
        return QStringLiteral("O banco de dados recusou a gravação: ela repete um registro existente ou falta o "
                              "registro a que ela se refere.");
    // Sentence for any code none of the tests above recognize.
    return QStringLiteral("O banco de dados recusou a operação.");
}

} // namespace ensino::fb
