/*
 * Builds language-table keys by appending the number: 10 gives MauBinh_Chi10.
 */
#include "games/phom_maubinh/GMChiData.h"

std::string mauBinhChiKey(int code) { return "MauBinh_Chi" + std::to_string(code); }

std::string GMChiData::getDescKey() const { return mauBinhChiKey(type); }
