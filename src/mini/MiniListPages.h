#pragma once

// The mini-games' list pages: the address of each page type, the rows they hold and how their
// dates read. Pure: text in, records out; the list popups draw what these return.

#include <cstddef>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A row of a ranking (type 1) or jackpot-winners (type 4) page.
struct TopPlayer {
  std::string acc;
  int32_t money = 0;
};

// A row of a session-history page (type 5).
struct InfoPlayer {
  int phien = 0;
  std::string thoigian;
  int phong = 0;
  std::string ketqua;
  int dat = 0;
  int prize = 0;
};
// The Bau Cua session history reads the same row.
using InfoPlayerBaucua = InfoPlayer;

namespace MiniListPages {

inline constexpr int kTypeRanking = 1;
inline constexpr int kTypeHistory = 2;
inline constexpr int kTypeJackpot = 4;
inline constexpr int kTypeSession = 5;
inline constexpr int kRowsPerPage = 10;
// The four columns (time, account, refund, stake) of the game windows' play-history tables.
inline constexpr std::array<int, 4> kHistoryWidths = {250, 320, 175, 175};

// "http://<host>/brenwoldy/index.php?type=<type>": no port, no other parameter.
std::string pageUrl(const std::string& host, int type);
// The same on the page host of "lang/host_config.plist" ("server_host"), read anew each time.
std::string pageUrl(int type);

// The rows of a page's "data". Nothing when "data" is not a non-empty array or a row lacks a
// member or holds one of another kind (the page then shows nothing).
std::optional<std::vector<TopPlayer>> readTopPlayers(const std::string& body);
std::optional<std::vector<InfoPlayer>> readInfoPlayers(const std::string& body);

// A ranking page as the game windows show it: the member names of the first row, and per row its
// number from 1 then each member's value in order (a text as it is, a whole number in decimal, any
// other value empty). Nothing when "data" is not a non-empty array of objects.
struct Ranking {
  std::vector<std::string> members;
  std::vector<std::vector<std::string>> rows;
};
std::optional<Ranking> readRanking(const std::string& body);

// 2016-05-25T16:04:08 reads 25/05/2016 16:04:08; a text of another form is shown as it is.
std::string formatdate(const std::string& text);

// Ten rows a page, every record on one: ceil(n / 10), and one page for none.
int pageCount(size_t records);
// The rows of a one-page table: never more than the records.
size_t rowsShown(size_t records);

}  // namespace MiniListPages
