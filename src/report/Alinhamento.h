#pragma once
// Horizontal alignment of a text in its box; texts always start at the top of the box.
namespace ensino {

enum class Alinhamento { Esquerda, Direita, Centro };

} // namespace ensino
