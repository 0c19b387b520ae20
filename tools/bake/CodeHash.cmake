# Writes CodeHash.cpp, which defines CodeHash() of Job.h for the sub-folders of FOLDER.
set(cases "")
file(GLOB entries RELATIVE ${FOLDER} ${FOLDER}/*)
foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${FOLDER}/${entry})
        file(GLOB_RECURSE files ${FOLDER}/${entry}/*.h ${FOLDER}/${entry}/*.cpp)
        set(hash "")
        foreach(file IN LISTS files)
            file(SHA1 ${file} file_hash)
            string(SHA1 hash "${hash}${file_hash}")
        endforeach()
        string(APPEND cases "    if (folder == \"${entry}\") return \"${hash}\";\n")
    endif()
endforeach()

file(WRITE CodeHash.cpp "#include \"tools/bake/Job.h\"

std::string_view tools::CodeHash(std::string_view folder) {
${cases}    throw std::invalid_argument(\"tools/bake has no folder \" + std::string(folder));
}
")
