/*
 * Maps the type of a special hand to the file name of its image; a type without a case,
 * kSpecialNone included, gets binh_binhlung.png.
 */
#include "games/phom_maubinh/GMSpecialChiData.h"

const char* GMSpecialChiData::getDesc() const {
  switch (type) {
    case kSpecialSanhRongDongHoa: return "binh_sanhrongcuon.png";
    case kSpecialSanhRong: return "binh_sanhrong.png";
    case kSpecialBaThung: return "binh_tamthung.png";
    case kSpecialBaSanh: return "binh_tamsanh.png";
    case kSpecialLucPheBon: return "binh_lucphebon.png";
    case kSpecialNamDoiMotXam: return "binh_namdoimotxam.png";
    default: return "binh_binhlung.png";
  }
}
