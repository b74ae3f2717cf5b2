/*
 * Answers decimalmarkof by looking a locale name up in three space-separated lists, one for each
 * decimal mark: the point, the comma and U+066B. The lists are searched in that order with
 * names(), which compares whole names only. Matching is therefore exact and case-sensitive:
 * "en_US" is found, but "en", "en_us" and "en_US.UTF-8" are not. The mark comes back as a string,
 * ready for Format's decimalmark parameter.
 */
#include <optional>
#include <string>
#include <string_view>

#include "platform/format.h"

namespace platform {

namespace {

// Every locale name the desktop toolkit knows as it is written (language and
// territory, "C"), by the decimal mark its numbers use. Taken from Qt 6.4's
// locale data; tests/platform/test_qtlocales keeps it in step with Qt's.
constexpr std::string_view withpoint =
    "C aa_ET ab_GE ak_GH am_ET an_ES ar_AE ar_EH arn_CL as_IN asa_TZ az_IR ba_RU bem_ZM bez_TZ "
    "bgn_PK blt_VN bm_ML bn_BD bn_IN bo_CN bo_IN brx_IN bss_CM byn_ER cch_NG ccp_BD ccp_IN "
    "ce_RU ceb_PH cgg_UG chr_US cic_US co_FR cu_RU cv_RU cy_GB dav_KE de_CH de_LI dje_NE "
    "doi_IN dv_MV dz_BT ebu_KE ee_GH ee_TG en_001 en_150 en_AE en_AG en_AI en_AS en_AU en_BB "
    "en_BI en_BM en_BS en_BW en_BZ en_CA en_CC en_CH en_CK en_CM en_CX en_CY en_DG en_DM en_ER "
    "en_FJ en_FK en_FM en_GB en_GD en_GG en_GH en_GI en_GM en_GU en_GY en_HK en_IE en_IL en_IM "
    "en_IN en_IO en_JE en_JM en_KE en_KI en_KN en_KY en_LC en_LR en_LS en_MG en_MH en_MO en_MP "
    "en_MS en_MT en_MU en_MV en_MW en_MY en_NA en_NF en_NG en_NR en_NU en_NZ en_PG en_PH en_PK "
    "en_PN en_PR en_PW en_RW en_SB en_SC en_SD en_SG en_SH en_SL en_SS en_SX en_SZ en_TC en_TK "
    "en_TO en_TT en_TV en_TZ en_UG en_UM en_US en_VC en_VG en_VI en_VU en_WS en_ZM en_ZW "
    "es_419 es_BR es_BZ es_CU es_DO es_GT es_HN es_MX es_NI es_PA es_PE es_PR es_SV es_US "
    "fil_PH ga_GB ga_IE gaa_GH gd_GB gez_ET gn_PY gsw_CH gsw_FR gsw_LI gu_IN guz_KE gv_IM "
    "ha_GH ha_NE ha_NG haw_US he_IL hi_IN ig_NG ii_CN io_001 it_CH iu_CA ja_JP jbo_001 jmc_TZ "
    "kaj_NG kam_KE kcg_NG kde_TZ ken_CM khq_ML ki_KE kln_KE kn_IN ko_KP ko_KR kok_IN kpe_LR "
    "ksb_TZ kw_GB la_VA lag_TZ lg_UG lkt_US luo_KE luy_KE mai_IN mas_KE mas_TZ mer_KE mfe_MU "
    "mg_MG mgo_CM mi_NZ ml_IN mn_CN mn_MN mni_IN moh_CA mr_IN ms_MY ms_SG mt_MT mus_US my_MM "
    "myv_RU naq_NA nd_ZW ne_IN ne_NP nqo_GN nr_ZA nso_ZA nus_SS nv_US ny_MW nyn_UG oc_FR om_ET "
    "om_KE or_IN osa_US pa_IN pcm_NG prg_001 qu_EC qu_PE quc_GT rm_CH rof_TZ rwk_TZ sa_IN "
    "saq_KE sat_IN sbp_TZ scn_IT sd_IN sdh_IR ses_ML si_LK sid_ET sma_SE smj_SE sms_FI sn_ZW "
    "so_DJ so_ET so_KE so_SO ss_ZA ssy_ER st_ZA sw_KE sw_TZ sw_UG syr_IQ szl_PL ta_IN ta_LK "
    "ta_MY ta_SG te_IN teo_KE teo_UG th_TH ti_ER ti_ET tig_ER tn_ZA to_TO tpi_PG trv_TW ts_ZA "
    "twq_NE ug_CN ur_PK vai_LR ve_ZA vo_001 vun_TZ wa_BE wal_ET wbp_AU xh_ZA xog_UG yi_001 "
    "yo_BJ yo_NG yue_CN yue_HK zh_CN zh_HK zh_MO zh_SG zh_TW zu_ZA ";

// Every name ends in a space, this list's last name included. names() needs that: each name is
// read up to the next space.
constexpr std::string_view withcomma =
    "af_NA af_ZA agq_CM ar_DZ ar_LY ar_MA ar_TN ast_ES az_AZ bas_CM be_BY bg_BG br_FR bs_BA "
    "ca_AD ca_ES ca_FR ca_IT cs_CZ da_DK da_GL de_AT de_BE de_DE de_IT de_LU dsb_DE dua_CM "
    "dyo_SN el_CY el_GR en_AT en_BE en_DE en_DK en_FI en_NL en_SE en_SI en_ZA eo_001 es_AR "
    "es_BO es_CL es_CO es_CR es_EA es_EC es_ES es_GQ es_IC es_PH es_PY es_UY es_VE et_EE eu_ES "
    "ewo_CM ff_BF ff_CM ff_GH ff_GM ff_GN ff_GW ff_LR ff_MR ff_NE ff_NG ff_SL ff_SN fi_FI "
    "fo_DK fo_FO fr_BE fr_BF fr_BI fr_BJ fr_BL fr_CA fr_CD fr_CF fr_CG fr_CH fr_CI fr_CM fr_DJ "
    "fr_DZ fr_FR fr_GA fr_GF fr_GN fr_GP fr_GQ fr_HT fr_KM fr_LU fr_MA fr_MC fr_MF fr_MG fr_ML "
    "fr_MQ fr_MR fr_MU fr_NC fr_NE fr_PF fr_PM fr_RE fr_RW fr_SC fr_SN fr_SY fr_TD fr_TG fr_TN "
    "fr_VU fr_WF fr_YT fur_IT fy_NL gl_ES hr_BA hr_HR hsb_DE hu_HU hy_AM ia_001 id_ID is_IS "
    "it_IT it_SM it_VA jgo_CM jv_ID ka_GE kab_DZ kea_CV kgp_BR kk_KZ kkj_CM kl_GL km_KH ksf_CM "
    "ksh_DE ku_TR ky_KG lb_LU ln_AO ln_CD ln_CF ln_CG lo_LA lt_LT lu_CD lv_LV mgh_MZ mk_MK "
    "ms_BN ms_ID mua_CM nb_NO nb_SJ nds_DE nds_NL nl_AW nl_BE nl_BQ nl_CW nl_NL nl_SR nl_SX "
    "nmg_CM nn_NO nnh_CM os_GE os_RU pl_PL pt_AO pt_BR pt_CH pt_CV pt_GQ pt_GW pt_LU pt_MO "
    "pt_MZ pt_PT pt_ST pt_TL qu_BO rn_BI ro_MD ro_RO ru_BY ru_KG ru_KZ ru_MD ru_RU ru_UA rw_RW "
    "sah_RU sc_IT se_FI se_NO se_SE seh_MZ sg_CF shi_MA sk_SK sl_SI smn_FI sq_AL sq_MK sq_XK "
    "sr_BA sr_ME sr_RS sr_XK su_ID sv_AX sv_FI sv_SE sw_CD tg_TJ tk_TM tr_CY tr_TR tt_RU "
    "tzm_MA uk_UA uz_UZ vi_VN wae_CH wo_SN yav_CM yrl_BR yrl_CO yrl_VE zgh_MA ";

// These names get U+066B as their mark, not a point or a comma.
constexpr std::string_view witharabicmark =
    "ar_001 ar_BH ar_DJ ar_EG ar_ER ar_IL ar_IQ ar_JO ar_KM ar_KW ar_LB ar_MR ar_OM ar_PS "
    "ar_QA ar_SA ar_SD ar_SO ar_SS ar_SY ar_TD ar_YE ckb_IQ ckb_IR fa_AF fa_IR ks_IN lrc_IQ "
    "lrc_IR mzn_IR pa_PK ps_AF ps_PK sd_PK ur_IN uz_AF ";

// Walks the list one name at a time, each time cutting off the name just read and its space.
// Because every name is compared whole, a name that is only part of another never matches. For
// list "C aa_ET " and name "aa_ET", the first name read is "C". It differs, two characters go, and
// "aa_ET" then matches. The search costs time in proportion to the list's length.
bool names(std::string_view list, std::string_view name) {
    while (!list.empty()) {
        const auto space = list.find(' ');
        if (list.substr(0, space) == name) {
            return true;
        }
        // With no space left, the rest is the last name and is dropped whole, so the loop ends
        // even without the trailing space.
        list.remove_prefix(space == std::string_view::npos ? list.size() : space + 1);
    }
    return false;
}

}  // namespace

// Each call scans up to all three lists. The point list is searched first, so a name in more than
// one list would get its first mark.
std::optional<std::string> decimalmarkof(std::string_view locale) {
    // The empty name is answered at once, without scanning the lists.
    if (locale.empty()) {
        return std::nullopt;
    }
    if (names(withpoint, locale)) {
        return ".";
    }
    if (names(withcomma, locale)) {
        return ",";
    }
    if (names(witharabicmark, locale)) {
        return "\u066b";
    }
    // Names in none of the lists, any other spelling included, give no mark. The caller then
    // chooses the mark.
    return std::nullopt;
}

}  // namespace platform
