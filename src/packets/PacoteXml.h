#pragma once
// The platform's client-data-set XML data packet, the form of the files kept in XMLFORFILES:
//   <?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS>
//   <FIELD attrname="COD_EMPRESA" fieldtype="string" WIDTH="6"/>...</FIELDS><PARAMS/></METADATA>
//   <ROWDATA><ROW COD_EMPRESA="1" .../></ROWDATA></DATAPACKET>
// on one line and in plain ASCII: characters outside ASCII are decimal character references of
// their Windows-1252 byte, three digits at least (&#231; for "ç", &#128; for "€", &#013; for a
// carriage return); a NULL value is an absent attribute, an empty text A=""; booleans TRUE/FALSE;
// r8 with "." as decimal separator; dates YYYYMMDD, date-times YYYYMMDDTHH:NN:SSmmm.
#include "base/Erro.h"
#include "packets/PacoteDados.h"

#include <QByteArray>

namespace ensino {

// A packet that cannot be read; the message says what and at which character.
class ErroPacote : public Erro {
public:
    using Erro::Erro;
};

// The most a packet may hold. The suite's packets (the signature set: some twenty fields, a row per
// entity) are far below; one beyond any of these is refused before it takes the program's memory.
constexpr qsizetype kTamanhoMaximoPacote = 16 * 1024 * 1024; // bytes
constexpr int kCamposMaximosPacote = 1000;
constexpr int kLinhasMaximasPacote = 100'000;
constexpr qint64 kValoresMaximosPacote = 2'000'000; // fields x rows

// Raises ErroPacote for a packet of `tamanho` bytes, beyond the limit: checked before it is read.
void exigeTamanhoDePacote(qint64 tamanho);

// Reads a packet and keeps its current rows: with a change log, deleted rows and the originals of
// modified rows are left out. Tolerates any attribute order, absent attributes, a lower-case
// "width", unknown attributes, an empty or absent PARAMS, white space between elements and the stray
// "</PARAMS>" that old versions wrote. Raises ErroPacote for anything else: a packet beyond the
// limits above, a NUL character. The time taken grows with the packet's size, no faster.
PacoteDados lePacoteXml(const QByteArray &xml);

// Writes the set as a merged packet (no change log, no row states). Raises Erro for a text that
// its field cannot hold (a character outside Windows-1252 in a "string" field, a NUL character).
QByteArray escrevePacoteXml(const PacoteDados &pacote);

} // namespace ensino
