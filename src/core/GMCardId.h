#pragma once

// Card ids as the server sends them: 1..52, four blocks of thirteen, each block one suit and each
// running A, 2, .. K. Which suit a block is drawn as and how numbers rank is up to each game.
namespace GMCardId {

inline constexpr int kCount = 52;
inline constexpr int kNumbers = 13;
inline constexpr int kBlocks = 4;

constexpr bool isValid(int id) { return id >= 1 && id <= kCount; }
// 1 (ace) .. 13 (king).
constexpr int numberOf(int id) { return (id - 1) % kNumbers + 1; }
// 0..3, the server's suit block.
constexpr int blockOf(int id) { return (id - 1) / kNumbers; }
constexpr int idOf(int block, int number) { return block * kNumbers + number; }

}  // namespace GMCardId
