#include "design/material/bem_norm.h"

namespace design {

bool IstBemNorm(int norm) {
    switch (norm) {
        case NORM_DIN1045:
        case NORM_DIN1045_1:
        case NORM_EC2:
        case NORM_SIA262:
        case NORM_EC2_NA_DE:
        case NORM_EC2_NA_F:
        case NORM_EC2_NA_GB:
            return true;
        default:
            return false;
    }
}

std::string_view NormListenName(int norm) {
    switch (norm) {
        case NORM_DIN1045:
            return "DIN 1045";
        case NORM_DIN1045_1:
            return "DIN 1045-I";
        case NORM_EC2:
            return "EC2";
        case NORM_SIA262:
            return "SIA 262:2003";
        case NORM_EC2_NA_DE:
        case NORM_EC2_NA_F:
        case NORM_EC2_NA_GB:
            return "EC2 NA (DE)";
        default:
            return {};
    }
}

std::string_view NormAbrufName(int norm) {
    if (norm == NORM_DIN1045_1) return "DIN 1045-1";
    return NormListenName(norm);
}

}  // namespace design
