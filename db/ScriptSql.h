#pragma once
// Runs an isql-style script: statements end with the current terminator (";" unless changed by
// "SET TERM x ;"), "--" comments and COMMIT lines are skipped (each statement commits itself).
#include <QString>
#include <QStringList>

namespace ensino::fb {
class Conexao;
}

namespace ensino::db {

QStringList comandosDoScript(const QString &script);
void executaScript(fb::Conexao &conexao, const QString &script);

} // namespace ensino::db
