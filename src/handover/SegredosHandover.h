#pragma once
// Secrets the module shares with the suite's main window for the hand-over: the cipher key, the
// cipher's default key and the verification text. They live in an INI file that only the user may
// read: $ENSINO_HANDOVER_INI when set, else ~/.config/Marovent/VEXA_8/handover.ini, with
//
//   [handover]
//   Chave=<4 characters>
//   ChavePadrao=<4 characters>
//   TextoVerificacao=<18 upper-case letters and digits>
//
// Values holding a comma, a semicolon or a quote must be written between double quotes.
// The file is read as UTF-8 and the keys are used as their Windows-1252 bytes. The values are
// never written to any output.
#include <QByteArray>
#include <QString>

#include <optional>

namespace ensino {

struct SegredosHandover {
    QByteArray chave;
    QByteArray chavePadrao;
    QByteArray verificacao;

    static QString caminhoArquivo();
    // Nothing when the file does not exist. Raises Erro when group or others may read it, when it
    // belongs to another user, or when a value is missing or malformed.
    static std::optional<SegredosHandover> carrega();
};

} // namespace ensino
