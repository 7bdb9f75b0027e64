; The Windows installer of the Korvanth Mapping-Tutorial.
;
; Built by tools/windows/package.sh, which passes
;   /DVERSION=1.0.0.0        the program's version
;   /DSTAGE=DIR              the folder with everything the installer carries
;   /DFILES=FILE /DUNFILES=FILE  the File and Delete lines for that folder, in a fixed order
;   /DSIZE_KB=N              the size of that folder
;   /DICON=FILE              the program's icon
;   /DLICENCE_PAGE=FILE      the text of the licence page: both licences
;   /DOUTFILE=FILE           where the installer goes
;   /DHANDBOOK=PATH          (optional) the handbook's start page inside STAGE
;
; Without administrator rights it installs for the current user; started as
; administrator, for all users. /ALLUSERS and /CURRENTUSER choose explicitly,
; /DESKTOP adds the desktop shortcut to a silent (/S) installation.

Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true
RequestExecutionLevel user

!include MUI2.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT "Korvanth  Mapping-Tutorial"
!define LINK_NAME "Korvanth Mapping-Tutorial"
!define FOLDER "Korvanth Mapping-Tutorial"
!define PUBLISHER "Jorin Halde"
!define EXE "korvanth-mapping-tutorial.exe"
!define UNINSTALLER "uninstall.exe"
!define UNINST_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\example.korvanth.MappingTutorial"
!define HOMEPAGE "https://korvanth.example/mapping-tutorial"

Name "${PRODUCT}"
Caption "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=0 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=0 "FileDescription" "Installationsprogramm: ${PRODUCT}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "© 2026 ${PUBLISHER}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_LANGDLL_ALLLANGUAGES

!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartTutorial
!define MUI_FINISHPAGE_RUN_TEXT "$(StartNow)"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENCE_PAGE}"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The first language is the one for systems in neither language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

LangString SecProgramName ${LANG_ENGLISH} "Tutorial"
LangString SecProgramName ${LANG_GERMAN} "Tutorial"
LangString SecProgramDesc ${LANG_ENGLISH} "The tutorial, its pictures and a Start-menu entry."
LangString SecProgramDesc ${LANG_GERMAN} "Das Tutorial, seine Bilder und ein Eintrag im Startmenü."
LangString SecDesktopName ${LANG_ENGLISH} "Desktop shortcut"
LangString SecDesktopName ${LANG_GERMAN} "Desktop-Verknüpfung"
LangString SecDesktopDesc ${LANG_ENGLISH} "A shortcut to the tutorial on the desktop."
LangString SecDesktopDesc ${LANG_GERMAN} "Eine Verknüpfung zum Tutorial auf dem Desktop."
LangString LinkDesc ${LANG_ENGLISH} "Learn to build maps with the Korvanth map editor"
LangString LinkDesc ${LANG_GERMAN} "Karten bauen lernen mit dem Korvanth-Karteneditor"
LangString HandbookLinkName ${LANG_ENGLISH} "Korvanth Mapping-Tutorial Handbook"
LangString HandbookLinkName ${LANG_GERMAN} "Korvanth Mapping-Tutorial Handbuch"
LangString StartNow ${LANG_ENGLISH} "Start the tutorial now"
LangString StartNow ${LANG_GERMAN} "Tutorial jetzt starten"
LangString NeedsAdmin ${LANG_ENGLISH} "Installing for all users needs administrator rights."
LangString NeedsAdmin ${LANG_GERMAN} "Für alle Benutzer zu installieren braucht Administratorrechte."

Var AllUsers
Var MadeProgramsFolder

Section "!$(SecProgramName)" SecProgram
    SectionIn RO
    ; A new system without per-user programs yet has no folder for them; one
    ; made here goes again with the tutorial, if nothing else moved in.
    StrCpy $MadeProgramsFolder 0
    ${If} $AllUsers != 1
    ${AndIfNot} ${FileExists} "$LOCALAPPDATA\Programs\*.*"
        StrCpy $MadeProgramsFolder 1
    ${EndIf}
    !include "${FILES}"
    WriteUninstaller "$INSTDIR\${UNINSTALLER}"

    ; The program reads its pictures from its working directory: every shortcut
    ; starts it in the install folder, which CreateShortCut takes from SetOutPath.
    SetOutPath "$INSTDIR"
    CreateShortCut "$SMPROGRAMS\${LINK_NAME}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0 SW_SHOWNORMAL "" "$(LinkDesc)"

    ${If} $AllUsers == 1
        StrCpy $0 HKLM
    ${Else}
        StrCpy $0 HKCU
    ${EndIf}
    Call WriteUninstallEntry
!ifdef HANDBOOK
    ; Named in the installer's language; the uninstall entry keeps the name for
    ; the uninstaller, which may run in another.
    CreateShortCut "$SMPROGRAMS\$(HandbookLinkName).lnk" "$INSTDIR\${HANDBOOK}"
    ${If} $AllUsers == 1
        WriteRegStr HKLM "${UNINST_KEY}" "HandbookShortcut" "$(HandbookLinkName).lnk"
    ${Else}
        WriteRegStr HKCU "${UNINST_KEY}" "HandbookShortcut" "$(HandbookLinkName).lnk"
    ${EndIf}
!endif
    ${If} $MadeProgramsFolder == 1
        WriteRegDWORD HKCU "${UNINST_KEY}" "MadeProgramsFolder" 1
    ${EndIf}
SectionEnd

Section /o "$(SecDesktopName)" SecDesktop
    SetOutPath "$INSTDIR"
    CreateShortCut "$DESKTOP\${LINK_NAME}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0 SW_SHOWNORMAL "" "$(LinkDesc)"
    ; Noted so that the uninstaller removes a desktop shortcut only when it made it.
    ${If} $AllUsers == 1
        WriteRegDWORD HKLM "${UNINST_KEY}" "DesktopShortcut" 1
    ${Else}
        WriteRegDWORD HKCU "${UNINST_KEY}" "DesktopShortcut" 1
    ${EndIf}
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecProgram} "$(SecProgramDesc)"
    !insertmacro MUI_DESCRIPTION_TEXT ${SecDesktop} "$(SecDesktopDesc)"
!insertmacro MUI_FUNCTION_DESCRIPTION_END

; Registry roots cannot come from a variable, so the entry is written under the
; root named in $0.
!macro UninstallEntry ROOT
    WriteRegStr ${ROOT} "${UNINST_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr ${ROOT} "${UNINST_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr ${ROOT} "${UNINST_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr ${ROOT} "${UNINST_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr ${ROOT} "${UNINST_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr ${ROOT} "${UNINST_KEY}" "URLInfoAbout" "${HOMEPAGE}"
    WriteRegStr ${ROOT} "${UNINST_KEY}" "UninstallString" '"$INSTDIR\${UNINSTALLER}"'
    WriteRegStr ${ROOT} "${UNINST_KEY}" "QuietUninstallString" '"$INSTDIR\${UNINSTALLER}" /S'
    WriteRegDWORD ${ROOT} "${UNINST_KEY}" "EstimatedSize" ${SIZE_KB}
    WriteRegDWORD ${ROOT} "${UNINST_KEY}" "NoModify" 1
    WriteRegDWORD ${ROOT} "${UNINST_KEY}" "NoRepair" 1
!macroend

Function WriteUninstallEntry
    ${If} $0 == HKLM
        !insertmacro UninstallEntry HKLM
    ${Else}
        !insertmacro UninstallEntry HKCU
    ${EndIf}
FunctionEnd

Function StartTutorial
    SetOutPath "$INSTDIR"
    Exec '"$INSTDIR\${EXE}"'
FunctionEnd

Function .onInit
    UserInfo::GetAccountType
    Pop $0
    ${If} $0 == "Admin"
        StrCpy $AllUsers 1
    ${Else}
        StrCpy $AllUsers 0
    ${EndIf}
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/CURRENTUSER" $2
    ${IfNot} ${Errors}
        StrCpy $AllUsers 0
    ${EndIf}
    ClearErrors
    ${GetOptions} $1 "/ALLUSERS" $2
    ${IfNot} ${Errors}
        ${If} $0 != "Admin"
            MessageBox MB_ICONSTOP "$(NeedsAdmin)" /SD IDOK
            Abort
        ${EndIf}
        StrCpy $AllUsers 1
    ${EndIf}
    ClearErrors
    ${GetOptions} $1 "/DESKTOP" $2
    ${IfNot} ${Errors}
        SectionSetFlags ${SecDesktop} ${SF_SELECTED}
    ${EndIf}

    ; A folder given with /D= wins over these.
    ${If} $AllUsers == 1
        SetShellVarContext all
        ${If} $INSTDIR == ""
            StrCpy $INSTDIR "$PROGRAMFILES64\${FOLDER}"
        ${EndIf}
    ${Else}
        SetShellVarContext current
        ${If} $INSTDIR == ""
            StrCpy $INSTDIR "$LOCALAPPDATA\Programs\${FOLDER}"
        ${EndIf}
    ${EndIf}
FunctionEnd

Section "Uninstall"
    ; Exactly the files the installer put here; folders go only when empty.
    !include "${UNFILES}"
    Delete "$INSTDIR\${UNINSTALLER}"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\${LINK_NAME}.lnk"
    ${If} $AllUsers == 1
        ReadRegDWORD $0 HKLM "${UNINST_KEY}" "DesktopShortcut"
        ReadRegStr $2 HKLM "${UNINST_KEY}" "HandbookShortcut"
        DeleteRegKey HKLM "${UNINST_KEY}"
    ${Else}
        ReadRegDWORD $0 HKCU "${UNINST_KEY}" "DesktopShortcut"
        ReadRegDWORD $1 HKCU "${UNINST_KEY}" "MadeProgramsFolder"
        ReadRegStr $2 HKCU "${UNINST_KEY}" "HandbookShortcut"
        DeleteRegKey HKCU "${UNINST_KEY}"
        ${If} $1 == 1
            RMDir "$LOCALAPPDATA\Programs"
        ${EndIf}
    ${EndIf}
    ${If} $0 == 1
        Delete "$DESKTOP\${LINK_NAME}.lnk"
    ${EndIf}
    ${If} $2 != ""
        Delete "$SMPROGRAMS\$2"
    ${EndIf}

    ; The uninstaller runs as a copy of itself in a temporary folder, which it
    ; marks for removal at the next restart before it marks the copy; asking
    ; again now removes the folder too, once the copy is gone.
    ${If} $EXEDIR != $INSTDIR
        System::Call 'kernel32::MoveFileExW(w "$EXEDIR", p 0, i 4)'
    ${EndIf}
SectionEnd

; The uninstaller belongs to the installation whose entry names its folder.
Function un.onInit
    ReadRegStr $0 HKLM "${UNINST_KEY}" "InstallLocation"
    ${If} $0 == $INSTDIR
        StrCpy $AllUsers 1
        SetShellVarContext all
    ${Else}
        StrCpy $AllUsers 0
        SetShellVarContext current
    ${EndIf}
FunctionEnd
