// Bakes the 2D art and gathers the fonts: node tools/bake_art.mjs <repository root> <output folder>
// Every output is remembered with a hash of what it was made from, so only what changed is made again.
import { execFile } from "node:child_process";
import { createHash } from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

const SPRITE_ZOOM = 1.5;
const ICON_PIXELS = 144;
const FLAG_WIDTH_PIXELS = 120;
const MANIFEST = "baked_art.json";
const FONTS = [
  "vazirmatn/fonts/ttf/Vazirmatn-Medium.ttf",
  "vazirmatn/fonts/ttf/Vazirmatn-Bold.ttf",
  "@expo-google-fonts/lalezar/Lalezar_400Regular.ttf",
];
const ICON_SETS = { emoji: "@iconify-json/fluent-emoji-flat", icon: "@iconify-json/ph" };

const [root, out] = process.argv.slice(2).map((argument) => path.resolve(argument));
const hashOf = (...pieces) => pieces.reduce((hash, piece) => hash.update(piece), createHash("sha1")).digest("hex");

function filesIn(folder, extension) {
  if (!fs.existsSync(folder)) return [];
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(folder, entry.name);
    if (entry.isDirectory()) return filesIn(file, extension);
    return file.endsWith(extension) ? [file] : [];
  });
}

function packageFile(name) {
  const file = path.join(root, "node_modules", name);
  if (!fs.existsSync(file)) throw new Error(`node_modules/${name} is missing (has npm install run?)`);
  return file;
}

/** Runs rsvg-convert on the SVG text. It sees only the game's fonts, so lettering is the same on every machine. */
function rasterise(svg, options, target) {
  const env = { ...process.env, FONTCONFIG_FILE: path.join(out, "fontconfig/fonts.conf") };
  return new Promise((resolve, reject) => {
    const child = execFile("rsvg-convert", [...options, "--output", target], { env }, (error, _, stderr) =>
      error ? reject(new Error(stderr.trim() || error.message)) : resolve(),
    );
    child.stdin.on("error", () => {}); // An early exit is reported through the callback.
    child.stdin.end(svg);
  });
}

function writeFontConfig() {
  const folder = path.join(out, "fontconfig");
  fs.mkdirSync(folder, { recursive: true });
  const escaped = out.replaceAll("&", "&amp;").replaceAll("<", "&lt;");
  const config = `<fontconfig><dir>${escaped}/fonts</dir><cachedir>${escaped}/fontconfig</cachedir></fontconfig>\n`;
  fs.writeFileSync(path.join(folder, "fonts.conf"), config);
}

const iconSets = new Map();

function iconSvg(kind, name, attributes = 'xmlns="http://www.w3.org/2000/svg" color="#fff"') {
  if (!iconSets.has(kind)) iconSets.set(kind, JSON.parse(fs.readFileSync(packageFile(`${ICON_SETS[kind]}/icons.json`))));
  const set = iconSets.get(kind);
  const icon = set.icons[name] ?? set.icons[set.aliases?.[name]?.parent];
  if (!icon) throw new Error(`${ICON_SETS[kind]} has no picture "${name}"`);
  const box = `${icon.left ?? 0} ${icon.top ?? 0} ${icon.width ?? set.width} ${icon.height ?? set.height}`;
  return `<svg ${attributes} viewBox="${box}">${icon.body}</svg>`;
}

/** A sprite borrows a library picture with <svg data-picture="emoji/lion" x y width height/>; this fills those in. */
function withLibraryPictures(svg) {
  return svg.replace(/<svg data-picture="(emoji|icon)\/([\w-]+)"([^>]*)\/>/g, (_, kind, name, rest) => iconSvg(kind, name, rest));
}

// A job is one output file: its path under the output folder, the hash of its inputs, and how to make it.

function fontJobs() {
  return FONTS.map(packageFile).map((file) => ({
    output: `fonts/${path.basename(file)}`,
    hash: hashOf(fs.readFileSync(file)),
    make: (target) => fs.copyFileSync(file, target),
  }));
}

function spriteJobs(versions) {
  const folder = path.join(root, "resources/art");
  return filesIn(folder, ".svg").map((file) => {
    const svg = fs.readFileSync(file, "utf8");
    const options = ["--zoom", `${SPRITE_ZOOM}`];
    return {
      output: `art/${path.relative(folder, file).replace(/\.svg$/, ".png")}`,
      hash: hashOf(svg, versions, ...options),
      make: (target) => rasterise(withLibraryPictures(svg), options, target),
    };
  });
}

function libraryJob(key, versions) {
  const [kind, name] = key.split("/");
  if (!name || (kind !== "flag" && !(kind in ICON_SETS))) {
    throw new Error(`"${key}" in resources/art/library is not emoji/<name>, icon/<name> or flag/<code>`);
  }
  const options = ["--keep-aspect-ratio", "--width", `${kind === "flag" ? FLAG_WIDTH_PIXELS : ICON_PIXELS}`];
  const svg = () => (kind === "flag" ? fs.readFileSync(packageFile(`flag-icons/flags/4x3/${name}.svg`)) : iconSvg(kind, name));
  return { output: `art/${key}.png`, hash: hashOf(versions, ...options), make: (target) => rasterise(svg(), options, target) };
}

function libraryJobs(versions) {
  const keys = filesIn(path.join(root, "resources/art/library"), ".txt")
    .flatMap((file) => fs.readFileSync(file, "utf8").split("\n"))
    .map((line) => line.trim())
    .filter((line) => line && !line.startsWith("#"));
  return [...new Set(keys)].map((key) => libraryJob(key, versions));
}

function readManifest() {
  try {
    return JSON.parse(fs.readFileSync(path.join(out, MANIFEST), "utf8"));
  } catch {
    return {}; // Without a usable record everything is made afresh.
  }
}

function removeOrphans(manifest, jobs) {
  const wanted = new Set(jobs.map((job) => job.output));
  for (const output of Object.keys(manifest).filter((known) => !wanted.has(known))) {
    fs.rmSync(path.join(out, output), { force: true });
    delete manifest[output];
  }
}

/** Makes the stale outputs, one a core, and returns a line for each that failed. */
async function makeStale(manifest, jobs) {
  const queue = jobs.filter((job) => manifest[job.output] !== job.hash || !fs.existsSync(path.join(out, job.output)));
  const failures = [];
  async function work() {
    for (let job = queue.pop(); job; job = queue.pop()) {
      const target = path.join(out, job.output);
      delete manifest[job.output];
      try {
        fs.mkdirSync(path.dirname(target), { recursive: true });
        await job.make(target);
        manifest[job.output] = job.hash;
      } catch (error) {
        failures.push(`cannot make ${job.output}: ${error.message.replace(/\s+/g, " ")}`);
      }
    }
  }
  await Promise.all(os.cpus().map(work));
  return failures;
}

async function bake() {
  if (!out) throw new Error("usage: bake_art.mjs <repository root> <output folder>");
  const fonts = fontJobs();
  const versions = fs.readFileSync(path.join(root, "package.json"));
  const pictures = [...spriteJobs(versions), ...libraryJobs(versions)];
  const manifest = readManifest();
  writeFontConfig();
  removeOrphans(manifest, [...fonts, ...pictures]);
  const failures = [...(await makeStale(manifest, fonts)), ...(await makeStale(manifest, pictures))];
  fs.writeFileSync(path.join(out, MANIFEST), JSON.stringify(manifest));
  if (failures.length > 0) throw new Error(failures.join("; "));
}

bake().catch((error) => {
  console.error(`bake_art: error: ${error.message}`);
  process.exitCode = 1;
});
