#pragma once
// The suite's store of XML files, the table XMLFORFILES (NOMEARQUIVO, ARQUIVO), where a file is
// found by its upper-cased name without folder. A loose copy of a file in the year's data folder
// is imported once: it replaces the stored copy and is then moved aside as "_IMPORTADO_" + its
// name (or "_IMPORTADO_2_" + its name and so on when that name is taken). When it cannot be moved,
// its content is kept in the store under the moved-aside name, so that the same file is not
// imported again over what the user confirmed since.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace ensino {

namespace fb {
class Conexao;
}
class PacoteDados;

class ArmazemXml {
public:
    // `aviso` receives what the user should know but that does not stop the work (a loose file
    // that could not be read or moved aside).
    using Aviso = std::function<void(const QString &texto)>;
    ArmazemXml(fb::Conexao &conexao, Aviso aviso);

    static QString nomeGuardado(const QString &caminho);

    std::optional<QByteArray> le(const QString &nome);
    // Replaces (or creates) the stored file. On failure nothing changes and Erro carries the
    // database's message.
    void grava(const QString &nome, const QByteArray &conteudo);

    // Stores the set as the file of `caminho` (nothing when the set is empty), then moves aside a
    // loose copy found there.
    void SAVE_XML_DB(const PacoteDados &conjunto, const QString &caminho);
    // Imports a loose copy, then replaces the set by the stored packet when there is one. Raises
    // ErroPacote, naming the file, when the stored packet cannot be read: the set and the stored
    // copy stay as they were.
    void LOAD_XML_DB(PacoteDados &conjunto, const QString &caminho);

private:
    void importaArquivoSolto(const QString &caminho);
    // Moves the loose file aside; when it cannot, keeps its content under the moved-aside name
    // and says so (once for the same content).
    void poeDeLado(const QString &caminho, const QByteArray &conteudo);
    void avisa(const QString &texto) const;

    fb::Conexao &m_conexao;
    Aviso m_aviso;
};

} // namespace ensino
